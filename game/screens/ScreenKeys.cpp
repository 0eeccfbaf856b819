/*
 * Polls keys, pad buttons and window focus in each Update and passes what it finds to Tap, which
 * presses an on-screen button. No pause or settings state is kept here: which panel is active
 * decides what a press means.
 */
#include "game/screens/ScreenKeys.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/settings/PlayerSettings.h"

namespace {

// A pointer id no finger, mouse or other key uses.
constexpr int kScreenKeysPointer = -101;

bool Shown(const eng::GameObject* go) {
    return go && go->activeInHierarchy();
}

}  // namespace

void ScreenKeys::Update() {
    using eng::Input;
    if (Input::GetKeyDown("F3")) {
        PlayerSettings s = PlayerSettings::Current();
        s.frametime = !s.frametime;
        PlayerSettings::Change(s);
    }
    if (Input::GetKeyDown("Tab")) Tap(swapButton);
    const bool panelUp = Shown(settingsPanel) || Shown(forceQuitPanel) || Shown(pausePanel);
    // East is the shield in play: it means back only while a panel is up.
    if (Input::GetKeyDown("Escape") || Input::GetPadButtonDown("start") ||
        (panelUp && Input::GetPadButtonDown("b"))) {
        // The order matters when panels overlap: with settings and pause both active, Escape taps
        // settingsBack and leaves the pause panel for the next press.
        if (Shown(settingsPanel))
            Tap(settingsBack);
        else if (Shown(forceQuitPanel))
            Tap(backButton);
        else if (Shown(pausePanel))
            Tap(resumeButton);
        else
            Tap(pauseButton);
    }
    // Both tests need a change in this frame as well as the loss itself, so a game resumed without
    // a pad is not paused again on the next frame.
    const bool lostFocus = Input::focusChangedThisFrame() && !Input::hasFocus();
    const bool padGone = Input::padConnectionChangedThisFrame() && !Input::padConnected();
    if ((lostFocus || padGone) && !Shown(pausePanel)) Tap(pauseButton);
}

// A null or inactive button is ignored, so Update can pass its fields unchecked.
void ScreenKeys::Tap(eng::GameObject* button) {
    if (Shown(button)) eng::UITapIfOnTop(*gameObject()->scene(), *button, kScreenKeysPointer);
}
