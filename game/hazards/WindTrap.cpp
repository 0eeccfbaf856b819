/*
 * A phase angle advanced by frame time is turned through a sine into the wind. Start draws the
 * first strength and applies it before the routine begins, so readers have a wind at once, and
 * Blow gives the particles and the shared strength the same value.
 */
#include "game/hazards/WindTrap.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

float WindTrap::windXinfluence = 0;

static eng::ResetHook hook([] { WindTrap::windXinfluence = 0; });

namespace {
constexpr float kStrongest = 2.7f;
constexpr float kSwayPerSecond = 0.157f;  // radians: one sway in about 40 s
}  // namespace

void WindTrap::Start() {
    PS = GetComponent<eng::ParticleSystem>();
    float w = eng::Random::Range(-kStrongest, kStrongest);
    Blow(w);
    // 0.3703 is about 1 / 2.7: the sway starts from the drawn strength.
    angleR = std::asin(w * 0.3703f);
    StartRoutine("myroutine", myroutine());
}

void WindTrap::OnDestroy() {
    // The static outlives the trap, so its last wind would otherwise go on pushing.
    windXinfluence = 0;
}

void WindTrap::Blow(float w) {
    if (PS) PS->velocityOverLifetimeX = w;
    windXinfluence = w;
}

eng::Routine WindTrap::myroutine() {
    for (;;) {
        angleR += eng::Time::deltaTime * kSwayPerSecond;
        Blow(std::sin(angleR) * kStrongest);
        co_await eng::NextFrame();
    }
}
