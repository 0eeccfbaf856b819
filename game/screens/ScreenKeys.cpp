#include "game/screens/ScreenKeys.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/screens/FPSDisplay.h"

namespace {

// A pointer id no finger, mouse or other key uses.
constexpr int kScreenKeysPointer = -101;

bool Shown(const eng::GameObject* go) {
    return go && go->activeInHierarchy();
}

}  // namespace

void ScreenKeys::Update() {
    if (eng::Input::GetKeyDown("F3")) FPSDisplay::shown = !FPSDisplay::shown;
    if (eng::Input::GetKeyDown("Tab")) Tap(swapButton);
    if (eng::Input::GetKeyDown("Escape")) {
        if (Shown(forceQuitPanel))
            Tap(backButton);
        else if (Shown(pausePanel))
            Tap(resumeButton);
        else
            Tap(pauseButton);
    }
    if (eng::Input::focusChangedThisFrame() && !eng::Input::hasFocus() && !Shown(pausePanel))
        Tap(pauseButton);
}

void ScreenKeys::Tap(eng::GameObject* button) {
    if (Shown(button)) eng::UITapCentre(*gameObject()->scene(), *button, kScreenKeysPointer);
}
