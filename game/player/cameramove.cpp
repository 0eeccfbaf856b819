/*
 * Sets the shaker's resting position rather than the transform, with the target's height clamped,
 * so a target at y 5 gives 3.
 */
#include "game/player/cameramove.h"

#include "engine/core/GameObject.h"
#include "engine/render/CameraShaker.h"

void cameramove::Start() {
    CS = GetComponent<eng::CameraShaker>();
}

void cameramove::Update() {
    if (!CS || !Target) return;
    CS->restPosition = {0, eng::Mathf::Clamp(Target->position().y, -3, 3), -10};
}
