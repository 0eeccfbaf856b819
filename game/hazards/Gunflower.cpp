/*
 * Repeats one routine of waiting, turning and firing. OnEnable fetches the animator and transform
 * before starting it, because the routine uses both.
 */
#include "game/hazards/Gunflower.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/common/HitSource.h"
#include "game/projectiles/Thrower.h"

namespace {
constexpr int kFramesBeforeTurn = 40;
constexpr int kTurnSteps = 15;
constexpr float kTurnShare = 0.15f;
constexpr float kAimSeconds = 0.5f;
}  // namespace

void Gunflower::OnEnable() {
    Anim = GetComponent<eng::Animator>();
    myT = transform();
    StartRoutine("GunFlower", GunFlower());
}

eng::Routine Gunflower::GunFlower() {
    for (;;) {
        for (int i = 0; i < kFramesBeforeTurn; ++i) co_await eng::NextFrame();
        // Headings run from 0 to 360 without wrapping, so a turn may go the long way round.
        const float r = eng::Random::Range(0, 360);
        for (int i = 0; i < kTurnSteps; ++i) {
            if (i > 0) co_await eng::NextFrame();
            eng::Vec3 angles = myT->eulerAngles();
            // Each step closes 15% of what remains, so the turn slows and stops about 9% short:
            // from 0 towards 100 it ends near 91.
            angles.z += (r - angles.z) * kTurnShare;
            myT->SetEulerAngles(angles);
        }
        co_await eng::WaitSeconds(kAimSeconds);
        if (Anim) Anim->SetBool("shoot", true);
        eng::Vec3 muzzle = myT->position() + myT->rotation() * eng::Vec3{0, 1, 0};
        if (eng::GameObject* ball = eng::Instantiate(Ball, muzzle, eng::Quat::identity())) {
            eng::Vec3 angles = myT->eulerAngles();
            // The flower faces along its up axis but the bullet flies along its own x axis, hence
            // the extra 90 degrees.
            ball->transform()->SetEulerAngles({angles.x, angles.y, angles.z + 90});
            SetThrower(*ball, HitSource::Trap("gunflower"));
        }
        // The flag stays up for a frame so that the animator can see it.
        co_await eng::NextFrame();
        if (Anim) Anim->SetBool("shoot", false);
    }
}
