#pragma once
// The keyboard, the pad and the app's focus on the in-play screens, through the same
// buttons a finger taps (so a screen on top blocks them too): Escape or the pad's Start
// opens and closes the pause panel (and closes the panel over it), the pad's east button
// goes back from a panel, Tab swaps the weapon slot, F3 switches the frame-time overlay
// setting, and losing focus (a hidden window, an app sent to the background) or the pad
// pauses the game.
#include "engine/core/Component.h"

class ScreenKeys : public eng::Component {
  public:
    eng::GameObject* pauseButton = nullptr;
    eng::GameObject* pausePanel = nullptr;
    eng::GameObject* resumeButton = nullptr;
    eng::GameObject* forceQuitPanel = nullptr;
    eng::GameObject* backButton = nullptr;  // on the force-quit panel
    eng::GameObject* swapButton = nullptr;
    eng::GameObject* settingsPanel = nullptr;  // over the pause panel
    eng::GameObject* settingsBack = nullptr;

    void Update() override;

  private:
    void Tap(eng::GameObject* button);
};
