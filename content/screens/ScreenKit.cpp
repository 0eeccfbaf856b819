/*
 * Assembles the in-play screens from shared parts. A builder calls BuildScreen for the hidden
 * panel and its window, hangs labels and pills on the window, and finishes with AddShowAnimation
 * on the panel. The child name "Window" ties these together: the animation finds its target by
 * that name, so renaming it in one place breaks the pop.
 */
#include "content/screens/ScreenKit.h"

#include <memory>

#include "content/screens/CardArt.h"
#include "content/screens/ScreenArt.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::screen_kit {

using eng::Vec2;

// Adds only the Text component; size and place belong to the element passed in.
eng::Text* Label(eng::GameObject* go, int size, eng::TextAnchor alignment, eng::Color color) {
    auto* text = go->AddComponent<eng::Text>();
    text->fontSize = size;
    text->bold = true;
    text->alignment = alignment;
    text->color = color;
    text->effect = eng::Text::Effect::Outline;
    text->effectColor = eng::Color(0, 0, 0, 0.75f);
    text->effectDistance = {2, -2};
    return text;
}

// The text is left empty for the caller to set. Anchor and pivot are both the middle, so
// `position` is the offset between the two centres.
eng::Text* LabelAt(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                   Vec2 position, Vec2 size, int fontSize, eng::Color color) {
    eng::GameObject* go = Element(scene, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return Label(go, fontSize, eng::TextAnchor::MiddleCenter, color);
}

// `click` may be empty: the settings switches pass nullptr and give the button to their panel
// instead.
PillButton Pill(eng::Scene& scene, const std::string& name, eng::Transform* parent, Vec2 position,
                Vec2 size, const std::string& text, eng::Color tint, std::function<void()> click) {
    eng::GameObject* go = Element(scene, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    // Sizes are cut to whole pixels, so pills of equal size share one cached picture. The last
    // argument makes the picture take touches.
    Picture(go, screen_art::PillPicture(static_cast<int>(size.x), static_cast<int>(size.y)), true);
    auto* button = go->AddComponent<eng::Button>();
    button->onClick = std::move(click);
    // The picture carries the tint; pressing darkens it.
    button->normalColor = tint;
    // Multiplying keeps the hue: a green channel of 196 drops to 147. The disabled colour below
    // also lowers alpha, so the pill fades as well as darkens.
    button->pressedColor = tint * eng::Color(0.75f, 0.75f, 0.75f, 1);
    button->disabledColor = tint * eng::Color(0.6f, 0.6f, 0.6f, 0.6f);
    eng::GameObject* label = Stretched(scene, "Label", go->transform());
    // The font follows the pill's height: 96 gives 38 and 72 gives 28. Callers with longer words
    // set a smaller size on the returned label.
    eng::Text* t = Label(label, static_cast<int>(size.y * 0.4f), eng::TextAnchor::MiddleCenter);
    t->text = text;
    return {go, t};
}

void KeepClearOfPauseButton(eng::Text* seedLabel) {
    // The whole counter moves, not just its text, so the label must be a direct child of an object
    // with a RectTransform.
    eng::Transform* counter = seedLabel->transform()->parent();
    counter->gameObject()->GetComponent<eng::RectTransform>()->anchoredPosition = {-132, -22};
}

eng::Text* CardLabel(eng::Scene& scene, eng::Transform* card) {
    const float panel = card_art::kCardHeight - card_art::kTextTop;
    // Anchored at the card's bottom edge, the box starts 16 up and is 28 shorter than the dark
    // panel, so it ends 12 below the panel's top.
    eng::GameObject* go = Element(scene, "OptionTxt", card, {0.5f, 0}, {0.5f, 0}, {0, 16},
                                  {card_art::kCardWidth - 30.0f, panel - 28});
    auto* text = go->AddComponent<eng::Text>();
    text->fontSize = 21;
    text->bold = true;
    text->alignment = eng::TextAnchor::MiddleCenter;
    text->color = eng::Color::RGB(0xf2f4ff);
    text->lineSpacing = 1.05f;
    return text;
}

Screen BuildScreen(eng::Scene& scene, eng::Transform* canvas, const std::string& name,
                   Vec2 windowSize, float dim) {
    eng::GameObject* panel = Stretched(scene, name, canvas);
    // With no sprite this is a plain tinted sheet; `dim` is its opacity.
    Picture(panel, nullptr, true)->color = eng::Color(0.01f, 0.01f, 0.04f, dim);
    eng::GameObject* window =
        Element(scene, "Window", panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, windowSize);
    // A zero width gives a window without a picture. The object is still made, because contents
    // and animation need it.
    if (windowSize.x > 0)
        Picture(window, screen_art::WindowPicture(static_cast<int>(windowSize.x),
                                                  static_cast<int>(windowSize.y)));
    panel->SetActive(false);
    return {panel, window->transform()};
}

void KeepWhole(const Screen& screen, Vec2 room) {
    screen.panel->GetComponent<eng::RectTransform>()->leastRoom = room;
}

// Only records the alternative; the position used on a sideways canvas is untouched.
void PlaceUpright(eng::GameObject* element, Vec2 position) {
    element->GetComponent<eng::RectTransform>()->uprightPosition = position;
}

void AddShowAnimation(eng::GameObject* panel, const std::string& trigger) {
    auto pop = std::make_shared<eng::AnimationClip>("Show", 0.28f);
    // Grows from 86% to 103% at 0.16 s, then settles at exactly full size at 0.28 s.
    pop->AddScale("Window",
                  {{0, {0.86f, 0.86f, 1}}, {0.16f, {1.03f, 1.03f, 1}}, {0.28f, {1, 1, 1}}});
    auto controller = std::make_shared<eng::AnimatorController>(panel->name + "Show");
    if (trigger.empty()) {
        controller->AddState("Show", pop);
    } else {
        auto rest = std::make_shared<eng::AnimationClip>("Rest", 0.1f, true);
        // Holds the window at full size until the trigger fires, and again once the pop has played
        // through.
        rest->AddScale("Window", {{0, {1, 1, 1}}});
        controller->AddTrigger(trigger);
        controller->AddState("Rest", rest).AddState("Show", pop);
        controller->AddTransition(
            eng::AnimatorTransition::FromAnyState("Show").WhenTrigger(trigger));
        controller->AddTransition(eng::AnimatorTransition::Between("Show", "Rest").ExitTime(1));
    }
    auto* animator = panel->AddComponent<eng::Animator>(controller);
    // Game time may be stopped while a screen is open; on scaled time the pop would freeze at its
    // first, shrunken frame.
    animator->updateMode = eng::AnimatorUpdateMode::UnscaledTime;
}

}  // namespace content::screen_kit
