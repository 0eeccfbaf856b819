// The monsters' attacks: the lunge most kinds use, and the five patterns of the shooter,
// the charger, the hole digger, the crying warrior and the shark.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/HitSource.h"
#include "game/monsters/Mob.h"
#include "game/monsters/MobKinds.h"
#include "game/monsters/MobWeapon.h"
#include "game/projectiles/Thrower.h"
#include "game/projectiles/bullet.h"
#include "game/rounds/GameManager.h"

namespace {

// A delay of no time that still lands on a later frame, not within the attack's own.
constexpr float kNextFrame = 1e-4f;

}  // namespace

// Starts the kind's pattern and returns; the rest happens in routines and delayed calls. Patterns
// with a routine stop their previous run first, so two runs of the same one never overlap. Raising
// rolling is what lets a collision hurt the player.
void Mob::Attack(eng::Vec2 vec) {
    GameManager::GM->SoundOutput(MobKinds::AttackSound(MyCode));
    switch (MyCode) {
        case 1:
            StopRoutine("Balls");
            StartRoutine("Balls", Balls());
            MyAni->SetBool("Roll", true);
            rolling = true;
            Invoke(&Mob::AttackEnd, 1.3f);
            return;
        case 2:
            // The aim is kept in a member because the routine needs it over many frames and
            // reverses it for the way back.
            TempVec = vec;
            StopRoutine("ForwardBack");
            StartRoutine("ForwardBack", ForwardBack());
            MyAni->SetTrigger("Skill");
            rolling = true;
            return;
        case 4:
            StopRoutine("Hole");
            StartRoutine("Hole", Hole());
            MyAni->SetBool("Roll", true);
            rolling = true;
            // Cleared within this same call, the Roll flag would never be seen raised by the
            // animator.
            Invoke(&Mob::AttackEnd, kNextFrame);
            return;
        case 5:
            TempVec = vec;
            StopRoutine("CryWarriorAttack");
            StartRoutine("CryWarriorAttack", CryWarriorAttack());
            rolling = true;
            return;
        case 6:
            TempVec = vec;
            StopRoutine("SharkTooth");
            StartRoutine("SharkTooth", SharkTooth());
            rolling = true;
            return;
        // This kind plays its sound and does nothing more.
        case 18:
            return;
        default:
            break;
    }
    if (!MobKinds::Row(MyCode)) return;

    // The lunge.
    float f = MyCode == 3 ? 600.0f : 400.0f;
    // With an atkRange of 0.2 the factor is 80, or 120 for kind 3; vec still carries the walking
    // speed in its length.
    MyRB->AddForce(vec * atkRange * f, eng::ForceMode2D::Impulse);
    if (isHavingWeapon) MW->Attacking = true;
    rolling = true;
    MyAni->SetBool("Roll", true);
    Invoke(&Mob::AttackEnd, 0.3f);
}

// Runs as a delayed call. From here on a collision does no harm until an attack raises rolling
// again.
void Mob::AttackEnd() {
    rolling = false;
    MyAni->SetBool("Roll", false);
    if (isHavingWeapon) MW->Attacking = false;
}

// The counterpart of AttackEnd for attacks shown with the Skill flag.
void Mob::SkillEnd() {
    rolling = false;
    MyAni->SetBool("Skill", false);
    if (isHavingWeapon) MW->Attacking = false;
}

// As a trigger the box overlaps other bodies instead of being stopped by them, so a dash can pass
// through the player.
void Mob::SetBoxTrigger(bool trigger) {
    GetComponent<eng::BoxCollider2D>()->isTrigger = trigger;
}

// Fires four balls, 15 frames apart, taking a new aim at the player before each one.
eng::Routine Mob::Balls() {
    for (int i = 0; i < 4; ++i) {
        Orientation = (MCT->position() - MyTransform->position()).normalized();
        // The muzzle lies one unit from the body along the weapon's -x axis, the way its picture
        // points.
        eng::Vec3 muzzle = MyTransform->position() + WeaponT->rotation() * eng::Vec3(-1, 0, 0);
        eng::GameObject* ball = eng::Instantiate(Ball, muzzle, eng::Quat::identity());
        auto* shot = ball->GetComponent<bullet>();
        shot->thrower = HitSource::Monster(MyCode);
        // With the player exactly on the monster the direction is zero and the ball would have
        // none, so a random one is drawn.
        if (Orientation == eng::Vec2(0, 0))
            Orientation = {eng::Random::Range(-1, 1), eng::Random::Range(-1, 1)};
        shot->Dir = Orientation;
        for (int k = 0; k < 15; ++k) co_await eng::NextFrame();
        AimWeapon(Orientation);
        Face(Orientation.x > 0);
    }
}

eng::Routine Mob::ForwardBack() {
    MyRB->SetVelocity({0, 0});
    MyRB->AddForce(TempVec * 70, eng::ForceMode2D::Impulse);
    SetBoxTrigger(true);
    // Held for 0.6 + 0.5 + 1.0 = 2.1 s, through both dashes, so that the action loop cannot turn
    // the monster or push it off its line.
    donttouch = true;
    co_await eng::WaitSeconds(0.6f);

    SetBoxTrigger(false);
    co_await eng::WaitSeconds(0.5f);

    // Turn back and charge the other way.
    Face(!(Orientation.x > 0));
    // Reversed by hand, since the loop leaves Orientation alone while donttouch is set, and Touch
    // takes its knock direction from it.
    Orientation = -Orientation;
    MyAni->SetBool("Roll", true);
    Invoke(&Mob::AttackEnd, 0.2f);
    // The rest of the first dash is dropped, so the way back gets its full impulse.
    MyRB->SetVelocity({0, 0});
    TempVec = -TempVec;
    MyRB->AddForce(TempVec * 100, eng::ForceMode2D::Impulse);
    co_await eng::WaitSeconds(1.0f);

    donttouch = false;
    co_await eng::WaitSeconds(1.0f);
}

eng::Routine Mob::Hole() {
    // The hole opens where the player stands at this moment and carries the monster's kind as the
    // source of its harm.
    if (eng::GameObject* hole =
            eng::Instantiate(GameManager::GM->Hole, MCT->position(), eng::Quat::identity()))
        SetThrower(*hole, HitSource::Monster(MyCode));
    co_await eng::NextFrame();
}

eng::Routine Mob::CryWarriorAttack() {
    MyRB->SetVelocity({0, 0});
    MyRB->AddForce(TempVec * 100, eng::ForceMode2D::Impulse);
    MyAni->SetBool("Roll", true);
    rolling = true;
    Invoke(&Mob::AttackEnd, 0.33f);
    co_await eng::WaitSeconds(1.17f);

    MyAni->SetBool("Skill", true);
    co_await eng::WaitSeconds(0.33f);

    // AttackEnd lowered the flag after the dash; it is raised again for the shots until SkillEnd.
    rolling = true;
    Face(!(Orientation.x > 0));
    eng::Vec3 own = MyTransform->position();
    // The position is read afresh, so the fan goes to where the player is now, not where the dash
    // was aimed.
    eng::Vec3 target = MCT->position();
    // The arc cosine gives 0 to 180° and cannot tell above from below. A player at (3, 4) or (3,
    // -4) from the monster gives 53.1° both times; for the lower one the half turn about x mirrors
    // the shots downwards.
    float a = std::acos((target.x - own.x) / eng::Vec3::Distance(target, own)) * 57.29578f;
    float flip = own.y > target.y ? -180.0f : 0.0f;
    for (int k = 0; k < 5; ++k) {
        eng::Debug::Log("쐈어요");
        // The shots lie 5° apart around the aim: for 53.1° they go out at 43.1, 48.1, 53.1, 58.1
        // and 63.1.
        eng::Quat R = eng::Quat::Euler(flip, 0, a - 10 + 5.0f * static_cast<float>(k));
        eng::GameObject* shot = eng::Instantiate(
            GameManager::GM->BulletType2, own + R * eng::Vec3(1, 0, 0), eng::Quat::identity());
        shot->transform()->SetRotation(R);
        SetThrower(*shot, HitSource::Monster(MyCode));
    }
    Invoke(&Mob::SkillEnd, 0.33f);
}

eng::Routine Mob::SharkTooth() {
    eng::Debug::Log("Attack Start");
    float r = eng::Random::value();
    // Each of the two patterns has an even chance.
    if (r < 0.5f) {
        // The bite: through the player, then back.
        MyAni->SetBool("Roll", false);
        MyAni->SetBool("Skill", true);
        MyRB->SetVelocity({0, 0});
        MyRB->AddForce(TempVec * 70, eng::ForceMode2D::Impulse);
        SetBoxTrigger(true);
        Invoke(&Mob::SkillEnd, 0.34f);
        co_await eng::WaitSeconds(0.6f);

        SetBoxTrigger(false);
        co_await eng::WaitSeconds(0.25f);

        // TempVec still holds the bite's direction, while the loop may have changed Orientation
        // since. A bite to the right is followed by a turn to the left, and the other way round.
        if (TempVec.x > 0) {
            MyTransform->SetRotation(eng::Quat::identity());
        } else {
            CanvasT->SetRotation(Left);
            MyTransform->SetRotation(Right);
        }
        MyAni->SetBool("Roll", true);
        Invoke(&Mob::AttackEnd, 0.34f);
        MyRB->SetVelocity({0, 0});
        TempVec = -TempVec;
        MyRB->AddForce(TempVec * 100, eng::ForceMode2D::Impulse);
    } else {
        // The double dash: nothing ends it but a touch, a hit or the next attack's end.
        MyAni->SetBool("Roll", true);
        MyRB->SetVelocity({0, 0});
        MyRB->AddForce(TempVec * 70, eng::ForceMode2D::Impulse);
        co_await eng::WaitSeconds(0.3f);
        // Added to the speed left from the first dash, along the same saved direction.
        MyRB->AddForce(TempVec * 70, eng::ForceMode2D::Impulse);
    }
}
