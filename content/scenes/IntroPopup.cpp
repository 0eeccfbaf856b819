// The intro popup of a new run (GameManager::StartingScene), over the arena and the HUD: a
// dark veil, the story lines one at a time, then the start button.
#include "content/scenes/MenuKit.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/StoryTexts.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/KeyButtons.h"
#include "game/screens/stringpopup.h"
#include "game/settings/PlayerSettings.h"

namespace content {

eng::GameObject* BuildIntroPopup(eng::Scene& scene, eng::Transform* canvas) {
    eng::GameObject* popup = menu::Stretch(scene, "StartingScene", canvas);
    popup->AddComponent<eng::Image>()->color = eng::Color(0.01f, 0.02f, 0.05f, 0.88f);
    eng::Transform* t = popup->transform();

    eng::GameObject* story = menu::Stretch(scene, "Story", t);
    // The story's lines and the hint run wider than an upright screen: there the story
    // shrinks until they fit.
    story->GetComponent<eng::RectTransform>()->leastRoom = {1200, 0};
    auto* intro = story->AddComponent<stringpopup>();
    intro->Texts = IntroLines();
    intro->Text = menu::AddLabel(scene, "Line", story->transform(), {0.5f, 0.5f}, {0, 20},
                                 {1100, 200}, 46, "", {1, 1, 1, 0});
    intro->Text->lineSpacing = 1.2f;
    intro->OBjs[0] = intro->Text->gameObject();
    // A gold rule under the line, and a way past the story (every new run begins with it, a
    // game over's next run too), both gone with the line when the start button comes.
    eng::GameObject* extras = menu::Stretch(scene, "LineExtras", story->transform());
    eng::GameObject* rule =
        menu::Element(scene, "Rule", extras->transform(), {0.5f, 0.5f}, {0, -110}, {420, 4});
    auto* gold = rule->AddComponent<eng::Image>();
    gold->color = menu::kGold.withAlpha(0.8f);
    gold->raycastTarget = false;
    // Under the top's middle (the weapon's plate): the lower corners are where the thumbs
    // rest on the sticks.
    eng::GameObject* skip =
        menu::Button(scene, "IntroSkip", extras->transform(), {0.5f, 1}, {0, -150}, {200, 76},
                     "SKIP", menu::Plate::Secondary, [intro] { intro->NowStartGame(); });
    intro->OBjs[1] = extras;

    eng::GameObject* ready = menu::Stretch(scene, "Ready", story->transform());
    menu::AddLabel(scene, "Heading", ready->transform(), {0.5f, 0.5f}, {0, 110}, {1000, 80}, 64,
                   "ROUND 1", menu::kGold);
    // The left-handed layout has the sticks the other way round.
    const bool lefthanded = PlayerSettings::Current().lefthanded;
    menu::AddLabel(scene, "Hint", ready->transform(), {0.5f, 0.5f}, {0, 30}, {1180, 50}, 30,
                   lefthanded ? "Right stick moves. Drag the left stick to aim, let go to attack."
                              : "Left stick moves. Drag the right stick to aim, let go to attack.",
                   menu::kPale);
    eng::GameObject* start =
        menu::Button(scene, "IntroStart", ready->transform(), {0.5f, 0.5f}, {0, -90}, {360, 108},
                     "START", menu::Plate::Primary, [intro] { intro->NowStartGame(); });
    ready->SetActive(false);
    intro->OBjs[2] = ready;

    story->AddComponent<KeyButtons>()->bindings.push_back({KeyButtons::EnterKeys(), {start, skip}});
    popup->SetActive(false);
    return popup;
}

}  // namespace content
