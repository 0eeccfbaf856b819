#include "game/hazards/lasertrap.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace {
constexpr int kFramesBeforeAim = 41;
constexpr int kAimSteps = 20;
constexpr float kAimShare = 0.17f;
constexpr float kHoldSeconds = 2;
}  // namespace

void lasertrap::Start() {
    myAni = GetComponent<eng::Animator>();
    myT = transform();
    LaserAni = Beam ? Beam->GetComponent<eng::Animator>() : nullptr;
}

void lasertrap::StartBeam() {
    if (LaserAni) LaserAni->SetTrigger("Beam");
    StartRoutine("NewShootManager", NewShootManager());
    if (Laser) Laser->SetActive(false);
}

// The trap stands either as placed or turned 180° about y (the left-hand one); its z axis
// tells which, and its x axis then gives the tilt. Reading Euler angles back would not do:
// the same turn has two sets of them.
float lasertrap::Tilt() const {
    // The own transform, not myT: the console reads a trap placed this frame, before Start.
    eng::Quat q = transform()->localRotation();
    bool mirrored = (q * eng::Vec3{0, 0, 1}).z < 0;
    eng::Vec3 x = q * eng::Vec3{1, 0, 0};
    return std::atan2(x.y, mirrored ? -x.x : x.x) * eng::kRad2Deg;
}

void lasertrap::SetTilt(float deg) {
    bool mirrored = (myT->localRotation() * eng::Vec3{0, 0, 1}).z < 0;
    myT->SetLocalRotation(eng::Quat::Euler(0, mirrored ? 180.0f : 0.0f, deg));
}

eng::Routine lasertrap::NewShootManager() {
    for (int i = 0; i < kFramesBeforeAim; ++i) co_await eng::NextFrame();
    const float r = eng::Random::Range(-40, 40);
    for (int i = 0; i < kAimSteps; ++i) {
        if (i > 0) co_await eng::NextFrame();
        float tilt = Tilt();
        SetTilt(tilt + (r - tilt) * kAimShare);
    }
    co_await eng::WaitSeconds(kHoldSeconds);
    if (myAni) myAni->SetBool("shoot", true);
    if (Laser) Laser->SetActive(true);
    co_await eng::NextFrame();
    if (myAni) myAni->SetBool("shoot", false);
}
