#pragma once
// The keyboard and the app's focus on the in-play screens, through the same buttons a
// finger taps (so a screen on top blocks them too): Escape opens and closes the pause
// panel, Tab swaps the weapon slot, F3 shows the frame-time overlay, and losing focus
// (a hidden window, an app sent to the background) pauses the game.
#include "engine/core/Component.h"

class ScreenKeys : public eng::Component {
  public:
    eng::GameObject* pauseButton = nullptr;
    eng::GameObject* pausePanel = nullptr;
    eng::GameObject* resumeButton = nullptr;
    eng::GameObject* forceQuitPanel = nullptr;
    eng::GameObject* backButton = nullptr;  // on the force-quit panel
    eng::GameObject* swapButton = nullptr;

    void Update() override;

  private:
    void Tap(eng::GameObject* button);
};
