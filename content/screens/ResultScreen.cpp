// The result screen: the round reached and the seeds earned, the continue offer with its
// price beside the seed balance, and the button that leaves the play scene.
#include "content/arena/ArenaArt.h"
#include "content/arena/ArenaObjects.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreensContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/records/DailyLines.h"
#include "game/rounds/GameManager.h"
#include "game/screens/ContinueUI.h"
#include "game/screens/KeyButtons.h"
#include "game/screens/PriceTag.h"
#include "game/screens/ResultHeading.h"
#include "game/screens/TapGuard.h"
#include "game/screens/TimedHelpers.h"
#include "game/screens/gotosetting.h"

namespace content {

using namespace screen_kit;
using eng::Color;
using eng::Vec2;

namespace {

// A caption over a big number.
eng::Text* Stat(eng::Scene& scene, eng::Transform* window, const char* name, const char* caption,
                float x) {
    LabelAt(scene, std::string(name) + "Caption", window, {x, 95}, {280, 36}, 26,
            Color::RGB(0xb9c0e0))
        ->text = caption;
    return LabelAt(scene, name, window, {x, 25}, {280, 100}, 84, Color::RGB(0xfff3c4));
}

}  // namespace

eng::GameObject* BuildResultScreen(eng::Scene& scene, eng::Transform* canvas, GameManager& gm) {
    Screen s = BuildScreen(scene, canvas, "ResultUI", {680, 480}, 0.78f);
    eng::Transform* w = s.window;
    eng::Text* title = LabelAt(scene, "Title", w, {0, 175}, {600, 80}, 62, Color::RGB(0xff6b5e));
    title->text = "GAME OVER";
    auto* result = s.panel->AddComponent<gotosetting>();
    result->Stage = Stat(scene, w, "Stage", "ROUND", -150);
    result->Seed = Stat(scene, w, "Seed", "SEEDS EARNED", 150);

    // The seed balance at the top right of the screen, as on the upgrade screen.
    gm.Mygoldtxt2 = BuildSeedLabel(scene, s.panel->transform(), "Mygoldtxt2");
    KeepClearOfPauseButton(gm.Mygoldtxt2);
    auto* offer = s.panel->AddComponent<ContinueUI>();
    offer->seedtext = gm.Mygoldtxt2;

    PillButton cont = Pill(scene, "Continue", w, {-160, -105}, {290, 96}, "CONTINUE", kGreen,
                           [offer] { offer->Continue(); });
    cont.label->text = "CONTINUE\n<size=24><color=#FFF3C4>30 SEEDS</color></size>";
    cont.label->lineSpacing = 0.95f;
    auto* price = cont.object->AddComponent<PriceTag>();
    price->fixedPrice = ContinueUI::Price;
    price->button = cont.object->GetComponent<eng::Button>();
    price->forSale = kGreen;
    price->tooDearPlate = kGreen * Color(0.6f, 0.6f, 0.6f, 1);
    PillButton leave = Pill(scene, "Result", w, {160, -105}, {290, 96}, "LOBBY", kBlue,
                            [result] { result->GotoSetting(); });
    auto* heading = s.panel->AddComponent<ResultHeading>();
    heading->Title = title;
    heading->ButtonLabel = leave.label;
    heading->ContinueButton = cont.object;
    heading->Stage = result->Stage;
    heading->roundSize = result->Stage->fontSize;
    heading->clearSize = 58;
    heading->LeaveButton = leave.object->GetComponent<eng::RectTransform>();
    heading->besideContinue = heading->LeaveButton->anchoredPosition;
    heading->alone = {0, heading->besideContinue.y};
    s.panel->AddComponent<KeyButtons>()->bindings.push_back(
        {KeyButtons::EnterKeys(), {leave.object}});

    // Shown for a moment when the balance is short; it hides itself even while the game
    // is held.
    eng::GameObject* cash =
        Element(scene, "CashObj", w, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -190}, {560, 56});
    Picture(cash, ToastPicture())->color = Color(1, 0.55f, 0.5f, 1);
    eng::Text* note = Label(Stretched(scene, "Text", cash->transform()), 28,
                            eng::TextAnchor::MiddleCenter, Color::RGB(0xffd9d4));
    note->text = "Not enough seeds (30 needed)";
    cash->AddComponent<disableafter1sec>()->TimeAmt = 2.5f;
    cash->SetActive(false);
    offer->CashObj = cash;

    // The run ends in the middle of a fight: taps and the pad's dodge button (which also
    // presses a menu's button) still coming for a second must neither leave the run nor
    // pay to go on.
    s.panel->AddComponent<TapGuard>()->seconds = 1;
    // Under the window, on the veil: the day's best after a daily attempt. It only shows
    // the records, and is no part of the game.
    eng::GameObject* dailyLine = scene.CreateOverlay("DailyLine", s.panel->transform());
    dailyLine->AddComponent<records::DailyResultLine>()->text = LabelAt(
        scene, "DailyTxt", dailyLine->transform(), {0, -278}, {1000, 44}, 30, Color::RGB(0xffd25a));
    AddShowAnimation(s.panel);
    gm.ResultUI = s.panel;
    return s.panel;
}

}  // namespace content
