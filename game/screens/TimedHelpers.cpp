/*
 * Small components that show, hide or destroy objects, some after a wait and some only when
 * called. The timed ones run on game time, except disableafter1sec, which uses real time.
 */
#include "game/screens/TimedHelpers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void Dimin1sec::Start() {
    SR = GetComponent<eng::SpriteRenderer>();
}

void Dimin1sec::Update() {
    timeElasped += eng::Time::deltaTime;
    // Alpha falls in a straight line: 0.37 at 0.7 seconds, then on towards 0.1 during the 0.3
    // second removal delay.
    if (SR) SR->color = SR->color.withAlpha(1 - 0.9f * timeElasped);
    if (timeElasped >= 0.7f) {
        EnableThis();
        // Asked once: a later request could only come later than this one.
        if (!removalAsked) eng::Destroy(gameObject(), 0.3f);
        removalAsked = true;
    }
}

void Dimin1sec::EnableThis() {
    if (This) This->SetActive(true);
}

void destroyafter1sec::Start() {
    StartRoutine(RemoveLater(TimeAmt));
}

eng::Routine destroyafter1sec::RemoveLater(float seconds) {
    co_await eng::WaitSeconds(seconds);
    eng::Destroy(gameObject());
}

void disableafter1sec::OnEnable() {
    // Ends a wait left from an earlier showing, which could otherwise hide the object too soon
    // after it is shown again.
    StopRoutine("HideLater");
    StartRoutine("HideLater", HideLater(TimeAmt));
}

eng::Routine disableafter1sec::HideLater(float seconds) {
    co_await eng::WaitRealSeconds(seconds);
    gameObject()->SetActive(false);
}

void enablethis1sec::EnableThis() {
    if (This) This->SetActive(true);
}

void destroyevent::DestroyMe() {
    eng::Destroy(gameObject());
}

void removeEvent::disableMe() {
    gameObject()->SetActive(false);
}
