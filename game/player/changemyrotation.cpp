/*
 * Turns the weapon a step towards the shared CursorPos each frame, or all the way at once through
 * SetRotation, and passes the animation events on to the MoveCharacter found on the parent.
 * Without such a parent the events leave the character alone.
 */
#include "game/player/changemyrotation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Time.h"
#include "game/player/MoveCharacter.h"

eng::Quat changemyrotation::CursorPos{};

static eng::ResetHook hook([] { changemyrotation::CursorPos = eng::Quat::identity(); });

namespace {

// Normalized linear interpolation along the shorter way round.
eng::Quat Nlerp(eng::Quat a, eng::Quat b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation, so b is flipped when the dot product is
    // negative to avoid turning the long way.
    float s = dot < 0 ? -1.0f : 1.0f;
    eng::Quat q{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                a.w + (s * b.w - a.w) * t};
    // A straight blend of two unit quaternions comes out shorter than one, so it is scaled back to
    // a valid rotation.
    float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

}  // namespace

void changemyrotation::Awake() {
    MyTransform = transform();
    eng::Time::targetFrameRate = 60;
    MA = GetComponent<eng::Animator>();
    if (eng::Transform* parent = MyTransform->parent())
        MC = parent->gameObject()->GetComponent<MoveCharacter>();
}

void changemyrotation::Update() {
    // Covers a fifth of the remaining turn per frame, which leaves about 11% of it after ten
    // frames.
    MyTransform->SetRotation(Nlerp(MyTransform->rotation(), CursorPos, 0.2f));
}

void changemyrotation::SetRotation() {
    MyTransform->SetRotation(CursorPos);
}

void changemyrotation::Charged() {
    if (MC) MC->ischarged = true;
    if (MA) MA->SetBool("Charging", false);
}

void changemyrotation::Reloaded() {
    if (MC) MC->mybullet = MC->bulletcount;
}
