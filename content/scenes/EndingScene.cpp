// The credits ("Ending"): on black, the cleared run's moment (its figures in the game's gold
// lettering), then the credits text rising from black in the middle.
#include "content/scenes/MenuKit.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/StoryTexts.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/screens/ClearMoment.h"
#include "game/screens/scenechanger.h"

namespace content {

void BuildEndingScene(eng::Scene& scene) {
    scene.Create("Main Camera")->AddComponent<eng::Camera>()->backgroundColor = {0, 0, 0, 1};
    eng::Transform* ui = menu::Canvas(scene, "Canvas", 0)->transform();

    // The clear's own moment first, in the title's gold; the credits wait for it.
    eng::GameObject* moment = menu::Stretch(scene, "ClearMoment", ui);
    const eng::Vec2 centre{0.5f, 0.5f};
    menu::AddLabel(scene, "Heading", moment->transform(), centre, {0, 220}, {1200, 130}, 96,
                   "CLEARED!", menu::kGold);
    menu::AddLabel(scene, "Subheading", moment->transform(), centre, {0, 130}, {1200, 50}, 34,
                   "The ring is yours: a hundred rounds held.", menu::kPale);
    eng::Text* figures = menu::AddLabel(scene, "Figures", moment->transform(), centre, {0, -90},
                                        {1000, 340}, 44, "", eng::Color::RGB(0xfff3c4));
    figures->lineSpacing = 1.25f;

    eng::GameObject* roll = menu::Stretch(scene, "Roll", ui);
    eng::Text* credits = menu::AddLabel(scene, "CreditsText", roll->transform(), centre, {0, 0},
                                        {1240, 680}, 28, CreditsText(), {0, 0, 0, 1});
    credits->effect = eng::Text::Effect::None;
    credits->lineSpacing = 1.15f;
    eng::GameObject* creditsObject = scene.Create("Credits", roll->transform());
    auto* changer = creditsObject->AddComponent<scenechanger>();
    changer->Text = credits;
    changer->TheEndFontSize = 64;
    roll->SetActive(false);

    auto* clear = moment->AddComponent<ClearMoment>();
    clear->Figures = figures;
    clear->Credits = roll;
}

}  // namespace content
