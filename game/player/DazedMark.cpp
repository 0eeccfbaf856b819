/*
 * Shows the stars while Joystick::Stun is above zero and picks the frame from the summed stunned
 * time, which a new stun continues rather than restarts.
 */
#include "game/player/DazedMark.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/Joystick.h"

void DazedMark::LateUpdate() {
    if (!stars || frames.empty()) return;
    const bool dazed = Joystick::Stun > 0;
    if (stars->enabled() != dazed) stars->SetEnabled(dazed);
    if (!dazed) return;
    turning_ += eng::Time::deltaTime;
    const auto step = static_cast<size_t>(turning_ / secondsPerFrame);
    stars->sprite = frames[step % frames.size()];
}
