// The boss banner: once the round banner has faded, the round's boss slides in on its
// ribbon with "BOSS BATTLE" above the character, holds, and slides out; its last event
// (End) puts it away.
#include <memory>

#include "content/boss/BossArt.h"
#include "content/boss/BossContent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boss/bossdetected.h"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimatorController;
using eng::AnimatorTransition;

constexpr float kSlideIn = 2.2f;  // after the round banner
constexpr float kSlideOut = 5.0f;
constexpr float kEnd = 5.4f;
// Above the middle of the screen, where the camera holds the character: the boss walks
// from its first second, and the player must see it come.
constexpr float kRaised = 190;

// Changes x alone, so the height set in BuildBossBanner survives the animation.
void SlideX(eng::GameObject& go, float x) {
    if (auto* rt = go.GetComponent<eng::RectTransform>()) rt->anchoredPosition.x = x;
}

std::shared_ptr<const AnimatorController> BannerController() {
    static const auto controller = [] {
        auto show = std::make_shared<AnimationClip>("Show", kEnd, false);
        // "Banner" must match the child's name in BuildBossBanner. It waits off to the right until
        // 2.2 s, overshoots to -30 at 2.5 s, settles at 0 by 2.65 s, holds until 5 s and leaves to
        // the left. At 1400 it is out of sight: half the 1280 canvas plus half its own 640 width
        // is 960.
        show->AddCustom("Banner", SlideX,
                        {{0, 1400},
                         {kSlideIn, 1400},
                         {kSlideIn + 0.3f, -30},
                         {kSlideIn + 0.45f, 0},
                         {kSlideOut, 0},
                         {kEnd, -1400}});
        show->AddEvent(eng::CallMember(kEnd, &bossdetected::End));
        auto idle = std::make_shared<AnimationClip>("Idle", 0.1f, true);
        // Keeps the banner parked off the right side while idle.
        idle->AddCustom("Banner", SlideX, {{0, 1400}});
        auto ctl = std::make_shared<AnimatorController>("BossBanner");
        ctl->AddBool("idle");
        ctl->AddState("Show", show).AddState("Idle", idle);
        // The one flag drives both directions: setting "idle" parks the banner, and clearing it
        // plays Show again from the parked side.
        ctl->AddTransition(AnimatorTransition::Between("Show", "Idle").WhenTrue("idle"));
        ctl->AddTransition(AnimatorTransition::Between("Idle", "Show").WhenFalse("idle"));
        return ctl;
    }();
    return controller;
}

eng::RectTransform* Rect(eng::GameObject* go, eng::Vec2 position, eng::Vec2 size) {
    auto* rt = go->AddComponent<eng::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

}  // namespace

bossdetected* BuildBossBanner(eng::Scene& scene, eng::GameObject* slot) {
    eng::GameObject* banner = scene.Create("Banner", slot->transform());
    Rect(banner, {1400, kRaised}, {640, 270});
    eng::GameObject* picture = scene.Create("Img", banner->transform());
    Rect(picture, {0, 30}, {640, 200});
    auto* img = picture->AddComponent<eng::Image>();
    img->raycastTarget = false;
    eng::GameObject* label = scene.Create("Title", banner->transform());
    Rect(label, {0, -100}, {640, 60});
    auto* text = label->AddComponent<eng::Text>();
    text->text = "BOSS BATTLE";
    text->fontSize = 46;
    text->bold = true;
    text->alignment = eng::TextAnchor::MiddleCenter;
    text->color = eng::Color::RGB(0xffd65a);
    text->effect = eng::Text::Effect::Outline;
    text->effectColor = eng::Color(0.35f, 0, 0, 0.9f);
    text->effectDistance = {3, -3};

    auto* detected = slot->AddComponent<bossdetected>();
    detected->Img = img;
    for (int round = 0; round < 5; ++round)
        detected->Images.push_back(bossart::BannerPicture(round));
    slot->AddComponent<eng::Animator>(BannerController());
    return detected;
}

}  // namespace content
