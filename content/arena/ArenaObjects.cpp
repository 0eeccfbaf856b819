#include "content/arena/ArenaObjects.h"

#include <memory>

#include "content/arena/ArenaArt.h"
#include "content/arena/UiParts.h"
#include "content/player/PlayerContent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/Tags.h"
#include "game/screens/SeedBalanceLabel.h"

namespace content {

namespace {

eng::Text* Label(eng::GameObject* go, int size, eng::TextAnchor alignment) {
    auto* text = go->AddComponent<eng::Text>();
    text->fontSize = size;
    text->bold = true;
    text->alignment = alignment;
    text->color = eng::Color(1, 1, 1, 1);
    text->effect = eng::Text::Effect::Outline;
    text->effectColor = eng::Color(0, 0, 0, 0.7f);
    text->effectDistance = {2, -2};
    return text;
}

// Sets the alpha of the Image on the target and of the Text on its first child.
void FadeTo(eng::GameObject& target, float alpha) {
    if (auto* img = target.GetComponent<eng::Image>()) img->color = img->color.withAlpha(alpha);
    if (target.transform()->childCount() > 0)
        if (auto* text = target.transform()->GetChild(0)->gameObject()->GetComponent<eng::Text>())
            text->color = text->color.withAlpha(alpha);
}

// The round banner: hidden until "Start", then it swells in, holds and fades away.
std::shared_ptr<const eng::AnimatorController> BannerController() {
    static const auto controller = [] {
        auto hidden = std::make_shared<eng::AnimationClip>("BannerHidden", 0.1f, true);
        hidden->AddCustom("", FadeTo, {{0, 0}});
        // Short, so that it never hides a monster coming in for long.
        auto show = std::make_shared<eng::AnimationClip>("BannerShow", 1.1f);
        show->AddCustom("", FadeTo, {{0, 0}, {0.1f, 1}, {0.8f, 1}, {1.1f, 0}});
        show->AddScale("", {{0, {1.25f, 1.25f, 1}}, {0.12f, {1, 1, 1}}, {1.1f, {1, 1, 1}}});
        auto c = std::make_shared<eng::AnimatorController>("RoundBanner");
        c->AddTrigger("Start");
        c->AddState("Hidden", hidden).AddState("Start", show);
        c->AddTransition(eng::AnimatorTransition::FromAnyState("Start").WhenTrigger("Start"));
        c->AddTransition(eng::AnimatorTransition::Between("Start", "Hidden").ExitTime(1));
        return c;
    }();
    return controller;
}

std::shared_ptr<const eng::AnimatorController> ToastController() {
    static const auto controller = [] {
        // The popper places the toast; the clip pops it in, holds it and fades it out. It
        // starts half seen, so that a refresh of a showing toast reads as a blink.
        auto clip = std::make_shared<eng::AnimationClip>("Toast", 1.9f);
        clip->AddCustom("", FadeTo, {{0, 0.4f}, {0.12f, 1}, {1.5f, 1}, {1.9f, 0}});
        clip->AddScale("", {{0, {1.08f, 1.08f, 1}}, {0.12f, {1, 1, 1}}, {1.9f, {1, 1, 1}}});
        clip->AddEvent({1.9f, [](eng::GameObject& go) { eng::Destroy(&go); }});
        auto c = std::make_shared<eng::AnimatorController>("Toast");
        c->AddState("Show", clip);
        return c;
    }();
    return controller;
}

}  // namespace

eng::SpriteRenderer* BuildBackdrop(eng::Scene& scene) {
    eng::GameObject* go = scene.Create("BG");
    go->transform()->SetPosition({0, kCameraY, 0});
    auto* sr = go->AddComponent<eng::SpriteRenderer>();
    sr->sprite = Backdrops()[0];
    sr->sortingOrder = -100;
    return sr;
}

void BuildFloor(eng::Scene& scene) {
    eng::GameObject* go = scene.Create("Floor");
    go->tag = Tags::OkZone;
    auto* sr = go->AddComponent<eng::SpriteRenderer>();
    sr->sprite = FloorPicture();
    sr->sortingOrder = -90;
    // The character leaves the safe zone when its feet circle stops touching this one: shrunk
    // and moved by the feet, it lets go exactly where the edge test's circle ends.
    auto* zone = go->AddComponent<eng::CircleCollider2D>();
    zone->isTrigger = true;
    zone->radius = kArenaRadius - kFeetRadius;
    zone->offset = {0, kArenaEdgeCentreY + kFeetOffsetY};
}

RoundBanner BuildRoundBanner(eng::Scene& scene, eng::Transform* canvas) {
    eng::GameObject* banner = scene.Create("RoundBanner", canvas);
    ui_parts::Place(banner, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {480, 84});
    auto* ribbon = banner->AddComponent<eng::Image>();
    ribbon->sprite = BannerPicture();
    ribbon->raycastTarget = false;
    ribbon->color = eng::Color(1, 1, 1, 0);
    eng::GameObject* label = scene.Create("RoundTXT", banner->transform());
    ui_parts::Fill(label);
    eng::Text* text = Label(label, 44, eng::TextAnchor::MiddleCenter);
    text->color = eng::Color::RGB(0xffe9a8, 0);
    auto* animator = banner->AddComponent<eng::Animator>(BannerController());
    return {animator, text};
}

eng::Text* BuildSeedLabel(eng::Scene& scene, eng::Transform* panel, const std::string& name) {
    eng::GameObject* counter = scene.Create("SeedCounter", panel);
    ui_parts::Place(counter, {1, 1}, {1, 1}, {-28, -22}, {210, 56});
    eng::GameObject* icon = scene.Create("SeedIcon", counter->transform());
    ui_parts::Place(icon, {0, 0.5f}, {0, 0.5f}, {0, 0}, {44, 44});
    auto* img = icon->AddComponent<eng::Image>();
    img->sprite = SeedIcon();
    img->raycastTarget = false;
    eng::GameObject* label = scene.Create(name, counter->transform());
    ui_parts::Place(label, {0, 0.5f}, {0, 0.5f}, {54, 0}, {156, 56});
    eng::Text* text = Label(label, 34, eng::TextAnchor::MiddleLeft);
    text->color = eng::Color::RGB(0xffe08a);
    label->AddComponent<SeedBalanceLabel>();
    return text;
}

eng::GameObject* BuildScreenSlot(eng::Scene& scene, eng::Transform* canvas,
                                 const std::string& name) {
    eng::GameObject* go = scene.Create(name, canvas);
    ui_parts::Fill(go);
    go->SetActive(false);
    return go;
}

eng::Template ToastTemplate() {
    return [](eng::GameObject& root) {
        root.name = "Toast";
        // Under the health and stamina rows at the top left: off the floor on any screen.
        ui_parts::Place(&root, {0, 1}, {0, 1}, {22, -104}, {350, 48});
        auto* pill = root.AddComponent<eng::Image>();
        pill->sprite = ToastPicture();
        pill->raycastTarget = false;
        pill->color = eng::Color(1, 1, 1, 0);
        eng::GameObject* label = eng::CreateObject("Text", root.transform());
        ui_parts::Fill(label);
        eng::Text* text = Label(label, 23, eng::TextAnchor::MiddleCenter);
        text->color = eng::Color(1, 1, 1, 0);
        auto* animator = root.AddComponent<eng::Animator>(ToastController());
        animator->updateMode = eng::AnimatorUpdateMode::UnscaledTime;
    };
}

}  // namespace content
