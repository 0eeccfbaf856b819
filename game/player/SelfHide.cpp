/*
 * Each enabling restarts the countdown, so a hide still pending from an earlier showing cannot cut
 * the new one short.
 */
#include "game/player/SelfHide.h"

#include "engine/core/GameObject.h"

void SelfHide::OnEnable() {
    CancelInvoke();
    Invoke(&SelfHide::Hide, seconds);
}

void SelfHide::Hide() {
    gameObject()->SetActive(false);
}
