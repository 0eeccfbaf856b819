/*
 * Runs the beam cycle as one endless coroutine, which Start launches after fetching the holder and
 * the beam from the child objects, so both must already be in place. The time left picks the phase
 * on each pass: sweep, stand still, or fire and draw a new speed and interval.
 */
#include "game/monsters/QueenMob.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace {

float ShotInterval() {
    return eng::Random::Range(5.55f, 7.77f);
}

float TurnSpeed() {
    return 0.4f * static_cast<float>(eng::Random::Int(1, 4));
}

}  // namespace

void QueenMob::Start() {
    eng::Transform* holder = transform()->GetChild(0);
    BeamAni = holder->GetChild(0)->gameObject()->GetComponent<eng::Animator>();
    MyAni = holder->gameObject()->GetComponent<eng::Animator>();
    BeamT = holder;
    BeamSR = holder->gameObject()->GetComponent<eng::SpriteRenderer>();
    StartRoutine("DoMyWork", DoMyWork());
    eng::Debug::Log(holder->gameObject()->name);
}

void QueenMob::BeamShot() {
    BeamAni->SetTrigger("Beam");
}

// The sine stays within -1 and 1, which bounds the distance. The angle is divided by ten and read
// as radians, so one swing in and out takes about 63 degrees of turning; at 15.7 degrees the sine
// is 1 and the distance 7.
float QueenMob::HolderDistance(float degree) {
    return 8 - std::sin(std::fmod(degree / 10, 6.28f));
}

bool QueenMob::HolderFlipped(float degree) {
    float d = std::fmod(degree, 360.0f);
    return d > 90 && d < 270;
}

eng::Routine QueenMob::DoMyWork() {
    float time = ShotInterval();
    float multiplier = TurnSpeed();
    float degree = 0;
    for (;;) {
        time -= eng::Time::deltaTime;
        // An interval of 6 s sweeps for about 4.89 s, then stands still for about 0.61 s before
        // the firing branch is reached.
        if (time > 1.11f) {
            degree += multiplier * 0.4f;
            transform()->SetRotation(eng::Quat::Euler(0, 0, degree));
            BeamSR->flipX = HolderFlipped(degree);
            BeamT->SetLocalPosition({HolderDistance(degree), 0, 0});
            co_await eng::NextFrame();
        } else if (time < 0.5f) {
            multiplier = TurnSpeed();
            // The pause below is not taken off the new interval, because time falls only by
            // deltaTime on passes through the loop.
            time = ShotInterval();
            MyAni->SetTrigger("Beam");
            Invoke(&QueenMob::BeamShot, 0.51f);
            co_await eng::WaitSeconds(0.5f);
            co_await eng::NextFrame();
        } else {
            co_await eng::NextFrame();
        }
    }
}
