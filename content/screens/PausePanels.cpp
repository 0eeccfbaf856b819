// The HUD's pause and swap buttons, the pause panel (resume, save and quit, exit) and the
// force-quit panel that says why a save was refused.
#include <string>

#include "content/player/PlayerContent.h"
#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreensContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/records/DailyRun.h"
#include "game/rounds/GameManager.h"
#include "game/screens/FPSDisplay.h"
#include "game/screens/ForceQuitReason.h"
#include "game/screens/KeyButtons.h"
#include "game/screens/PauseGame.h"
#include "game/screens/SaveButtonLabel.h"
#include "game/screens/ScreenKeys.h"
#include "game/screens/Swap.h"

namespace content {

using namespace screen_kit;
using eng::Color;
using eng::Vec2;

constexpr float kRoundButton = 96;  // the pause and swap buttons, across

InPlayButtons BuildInPlayButtons(eng::Scene& scene, eng::Transform* canvas) {
    eng::GameObject* group = Stretched(scene, "ScreenButtons", canvas);
    // Top right, clear of the seed counter's place and far from both thumbs.
    eng::GameObject* pause =
        BuildRoundButton(scene, group->transform(), "PauseButton", {1, 1}, {-70, -62}, kRoundButton,
                         screen_art::PauseIcon(), 0.5f);
    // Above the shield button, off the floor: in reach of the right thumb. Its picture is
    // its own image, which shows the slot in hand.
    eng::GameObject* swap = Element(scene, "SwapButton", group->transform(), {1, 0}, {0.5f, 0.5f},
                                    {-185, 532}, {kRoundButton, kRoundButton});
    Picture(swap, screen_art::SwapPicture(0), true);
    auto* swapper = swap->AddComponent<Swap>();
    swapper->ImagePool = {screen_art::SwapPicture(0), screen_art::SwapPicture(1)};
    auto* swapButton = swap->AddComponent<eng::Button>();
    swapButton->onClick = [swapper] { swapper->swap(); };
    swapButton->navigable = false;
    group->AddComponent<FPSDisplay>();
    auto* keys = group->AddComponent<ScreenKeys>();
    keys->pauseButton = pause;
    keys->swapButton = swap;
    return {pause, swap, keys};
}

eng::GameObject* BuildPausePanels(eng::Scene& scene, eng::Transform* canvas, GameManager& gm,
                                  const InPlayButtons& buttons) {
    Screen pause = BuildScreen(scene, canvas, "PausePanel", {600, 570});
    auto* pauser = pause.panel->AddComponent<PauseGame>();
    LabelAt(scene, "Title", pause.window, {0, 215}, {480, 80}, 60, kGold)->text = "PAUSED";
    eng::GameObject* panel = pause.panel;
    GameManager* manager = &gm;
    PillButton resume =
        Pill(scene, "Resume", pause.window, {0, 105}, {460, 84}, "RESUME", kGreen, [pauser, panel] {
            panel->SetActive(false);
            pauser->unPauseGame();
        });
    // Over the pause panel and under the force-quit panel.
    eng::GameObject* settings = BuildSettingsPanel(scene, canvas);
    Pill(scene, "SettingsButton", pause.window, {0, 5}, {460, 84}, "SETTINGS", kGrey,
         [settings] { settings->SetActive(true); });
    PillButton save = Pill(scene, "Save", pause.window, {0, -95}, {460, 84}, "SAVE & QUIT", kBlue,
                           [manager] { manager->Realfilesave(); });
    save.label->fontSize = 30;
    save.object->AddComponent<SaveButtonLabel>()->label = save.label;
    Pill(scene, "Exit", pause.window, {0, -195}, {460, 84}, "QUIT WITHOUT SAVING", kRed, [manager] {
        manager->Exit();
    }).label->fontSize = 30;
    AddShowAnimation(pause.panel);
    // While another screen holds the game (the intro, a pick), pausing over it would let
    // the resume button release that screen's hold too.
    buttons.pause->GetComponent<eng::Button>()->onClick = [pauser, panel, manager] {
        if (manager->isPaused) return;
        panel->SetActive(true);
        pauser->pauseGame();
    };

    Screen quit = BuildScreen(scene, canvas, "ForceQuitUI", {680, 400}, 0.4f);
    eng::Text* quitTitle = LabelAt(scene, "Title", quit.window, {0, 140}, {600, 70}, 50, kGold);
    quitTitle->text = "CAN'T SAVE YET";
    eng::Text* why =
        LabelAt(scene, "Reason", quit.window, {0, 35}, {600, 130}, 28, Color::RGB(0xe6e9ff));
    why->lineSpacing = 1.1f;
    auto* reason = quit.panel->AddComponent<ForceQuitReason>();
    reason->text = why;
    reason->title = quitTitle;
    eng::GameObject* quitPanel = quit.panel;
    // The way back first, where the focus starts: a second press of the button that asked
    // to save does not throw the run away.
    Pill(scene, "Exit", quit.window, {160, -110}, {290, 84}, "LEAVE WITHOUT SAVING", kRed,
         [manager] { manager->Exit(); })
        .label->fontSize = 24;
    // Back to the pause panel that asked, as every panel's back goes one step.
    PillButton back = Pill(scene, "Back", quit.window, {-160, -110}, {290, 84}, "BACK", kGrey,
                           [quitPanel] { quitPanel->SetActive(false); });
    AddShowAnimation(quit.panel);
    // Enter takes the panel on top's safe choice: back from the refusal, else resume.
    pause.panel->AddComponent<KeyButtons>()->bindings.push_back(
        {KeyButtons::EnterKeys(), {back.object, resume.object}});

    buttons.keys->pausePanel = pause.panel;
    buttons.keys->resumeButton = resume.object;
    buttons.keys->forceQuitPanel = quit.panel;
    buttons.keys->backButton = back.object;
    buttons.keys->settingsPanel = settings;
    buttons.keys->settingsBack = settings->transform()->Find("Window/Back")->gameObject();
    gm.ForceQuitUI = quit.panel;
    return quit.panel;
}

}  // namespace content
