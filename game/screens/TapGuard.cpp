/*
 * Disables the buttons under its object each time it is enabled, then a routine enables them again
 * after a real-time wait, which a timeScale of 0 does not hold up.
 */
#include "game/screens/TapGuard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void TapGuard::OnEnable() {
    SetButtons(false);
    StartRoutine(Release(seconds));
}

void TapGuard::SetButtons(bool interactable) {
    for (eng::Button* b : gameObject()->GetComponentsInChildren<eng::Button>(true))
        b->interactable = interactable;
}

eng::Routine TapGuard::Release(float wait) {
    co_await eng::WaitRealSeconds(wait);
    SetButtons(true);
}
