// The pattern loop: the boss banner and a pause, then pass after pass the attack script of
// the boss's code (cues, waits, impulses and the things it creates); and the spiral volley
// that a boss animation may fire at any time.
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/boss/Boss.h"
#include "game/boss/bossdetected.h"
#include "game/common/HitSource.h"
#include "game/projectiles/BulletType2.h"
#include "game/projectiles/Fireball.h"
#include "game/projectiles/Thrower.h"
#include "game/rounds/GameManager.h"

namespace {

constexpr float kRadToDeg = 57.29578f;

// A spot on the floor between about 1.41 and 5.48 units from the centre.
eng::Vec3 RandomFloorSpot() {
    float dx = eng::Random::Range(-1, 1);
    float dy = eng::Random::Range(-1, 1);
    eng::Vec2 d = eng::Vec2(dx, dy).normalized();
    // The root of the draw spreads the spots evenly over the ring's area; a plain draw of the
    // radius would crowd them towards the centre.
    float r = std::sqrt(eng::Random::Range(2, 30));
    return {d.x * r, d.y * r, 0};
}

}  // namespace

// Stops the running routine before starting a new one, so two CoolDown routines never overlap when
// a script calls this without StopChase first.
void Boss::RestartChase() {
    StopRoutine("CoolDown");
    StartRoutine("CoolDown", CoolDown());
}

void Boss::StopChase() {
    StopRoutine("CoolDown");
}

void Boss::Halt() {
    MyRB->SetVelocity({0, 0});
    MyRB->SetAngularVelocity(0);
}

// Splits the bearing to the player in two: acos yields only 0 to 180 degrees, so anglex records
// whether the shot must be mirrored downwards. With the player straight below, anglez is 90 and
// anglex -180. The offset is added before the mirroring, so a fan keeps its shape on either side.
void Boss::Aim(float offset) {
    eng::Vec3 b = MyTransform->position(), p = MCT->position();
    anglex = 0;
    anglez = std::acos((p.x - b.x) / eng::Vec3::Distance(p, b)) * kRadToDeg + offset;
    if (b.y > p.y) anglex = -180;
}

// Creates one projectile a unit away from the boss at angle a, on the side anglex selects; Aim or
// the caller must have set anglex first. For a = 90 and anglex = -180 it appears directly below.
// The object is returned so that a script can still alter it.
eng::GameObject* Boss::Shot(const eng::Template& projectile, float a) {
    float rad = a / kRadToDeg;
    float sy = anglex == 0 ? std::sin(rad) : -std::sin(rad);
    eng::Vec3 at = MyTransform->position() + eng::Vec3(std::cos(rad), sy, 0);
    eng::GameObject* shot = eng::Instantiate(projectile, at, eng::Quat::identity());
    SetThrower(*shot, HitSource::Boss(code));
    // Turned by a about z, then by anglex about x: it travels along (cos a, sy).
    eng::Quat turn = eng::Quat::Euler(anglex, 0, a);
    // A Fireball receives the turn through its own Rotation field; other projectiles are turned
    // through their transform.
    if (auto* fireball = shot->GetComponent<Fireball>())
        fireball->Rotation = turn;
    else
        shot->transform()->SetRotation(turn);
    return shot;
}

// Starts at the current anglez and leaves it 360 higher, so callers set the angle again before
// each ring.
void Boss::RingOf8(const eng::Template& projectile) {
    for (int i = 0; i < 8; ++i) {
        Shot(projectile, anglez);
        anglez += 45;
    }
}

// The direction is normalized, so the push is k at any distance. It adds to the velocity the body
// already has; scripts that want the dash alone zero that first.
void Boss::DashImpulse(float k) {
    eng::Vec3 d = (MCT->position() - MyTransform->position()).normalized();
    MyRB->AddForce(eng::Vec2(d) * k, eng::ForceMode2D::Impulse);
}

eng::Routine Boss::PatternLoop() {
    RestartChase();
    GameManager* gm = GameManager::GM;
    // Round 20 gives 0 and round 100 gives 4. The code must be in place before SetActive, because
    // the banner picks its picture in OnEnable.
    gm->BossImg->Code = gm->StageNum / 20 - 1;
    eng::Debug::Log(std::to_string(gm->StageNum));
    gm->BossImg->gameObject()->SetActive(true);
    co_await eng::WaitSeconds(6.5f);
    for (;;) {
        Pattern += 1;
        // The tens are the boss's code and the units its step: code 6 runs 61, 62, 63, and the
        // last sets Pattern to 0 so that the next pass is 61 again.
        const int V = 10 * code + Pattern;
        // Only the boss's own scripts: code 4's counter grows without end and must not
        // run into another code's (V 51, 61, ...).
        if (V / 10 == code) co_await Script(V);
        TempVec = {0, 0};
        // A pass without a script waits nowhere else, so without this frame the loop would never
        // give control back.
        co_await eng::NextFrame();
    }
}

// The loop awaits each script to its end, so a script's closing wait is also the pause before the
// next attack. Scripts that leave Pattern alone lead on to the following number; those that set it
// choose what comes next.
eng::Routine Boss::Script(int V) {
    switch (V) {
        case 1:
            co_await Leap();
            break;
        case 2:
            co_await FireballFan();
            break;
        case 3:
            co_await BombCheck();
            break;
        case 0:
            co_await GasBomb();
            break;
        case 11:
            co_await Ring();
            break;
        case 21:
            co_await RollingDash();
            break;
        case 31:
            co_await ChargeOrBigShot();
            break;
        case 51:
            co_await ThreeWebs();
            break;
        case 61:
            co_await Dash();
            break;
        case 62:
            co_await DoubleRing();
            break;
        case 63:
            co_await JumpAndRecoil();
            break;
        case 91:
            co_await DashAndSpike();
            break;
        default:
            break;  // no script: code 4 only chases
    }
}

eng::Routine Boss::Leap() {
    StopChase();
    MyAni->SetBool("Move", false);
    MyAni->SetTrigger("Skill");
    // The jump runs beside this script, so the three seconds count from its start.
    StartRoutine("GoToPlayer", GoToPlayer());
    RestartChase();
    co_await eng::WaitSeconds(3);
}

eng::Routine Boss::FireballFan() {
    StopChase();
    MyAni->SetBool("Move", false);
    MyAni->SetTrigger("Attack");
    co_await eng::WaitSeconds(0.25f);
    // Aimed after the wind-up, at where the player is now. Five shots 15 degrees apart, starting
    // at -30, fall at -30, -15, 0, 15 and 30, the middle one on the player.
    Aim(-30);
    for (int i = 0; i < 5; ++i) {
        Shot(Auxillaries[1], anglez);
        anglez += 15;
    }
    RestartChase();
    co_await eng::WaitSeconds(3);
}

// Chooses the next step through the loop's increment: with a bomb counted, 0 becomes 1 and Leap
// follows; with none, -1 becomes 0 and GasBomb runs first, then Leap.
eng::Routine Boss::BombCheck() {
    Pattern = GasBombCnt >= 1 ? 0 : -1;
    co_await eng::WaitSeconds(1);
}

eng::Routine Boss::GasBomb() {
    StopChase();
    MyAni->SetBool("Move", false);
    MyAni->SetTrigger("Skill2");
    if (eng::GameObject* bomb =
            eng::Instantiate(Auxillaries[0], MCT->position(), eng::Quat::identity()))
        SetThrower(*bomb, HitSource::Boss(code));
    // While this count is at least 1, BombCheck passes over the bomb step.
    GasBombCnt += 1;
    RestartChase();
    co_await eng::WaitSeconds(3);
}

eng::Routine Boss::Ring() {
    StopChase();
    MyAni->SetTrigger("Skill");
    co_await eng::WaitSeconds(0.3f);
    Halt();
    // The first of the eight shots goes straight at the player, the others at 45 degree steps from
    // it.
    Aim(0);
    RingOf8(Auxillaries[0]);
    RestartChase();
    co_await eng::WaitSeconds(4);
    Pattern = 0;
}

eng::Routine Boss::RollingDash() {
    StopChase();
    MyAni->SetBool("Move", false);
    co_await eng::WaitSeconds(1);
    DashImpulse(15);
    // DoMyWork is off for the half second of the dash, then begins again from its top rather than
    // resuming.
    StopRoutine("DoMyWork");
    rollingtotrue();
    co_await eng::WaitSeconds(0.5f);
    StartRoutine("DoMyWork", DoMyWork());
    rolling = false;
    MyAni->SetBool("Roll", false);
    RestartChase();
    co_await eng::WaitSeconds(2.5f);
    Pattern = 0;
}

// Two attacks by distance: within 3.75 units a charge with a wind-up, otherwise one large shot.
// Both branches then share the reset, the chase and the last wait.
eng::Routine Boss::ChargeOrBigShot() {
    co_await eng::WaitSeconds(2);
    eng::Vec3 b = MyTransform->position(), p = MCT->position();
    if (eng::Vec3::Distance(p, b) < 3.75f) {
        MyAni->SetBool("Roll", true);
        isshielded = false;
        // The direction is fixed before the 0.9 s wind-up, so a player who moves aside meanwhile
        // is not followed. The shield is down for just that time.
        tempvec = eng::Vec2((p - b).normalized());
        co_await eng::WaitSeconds(0.9f);
        MyAni->SetBool("Roll", false);
        MyRB->AddForce(tempvec * 15, eng::ForceMode2D::Impulse);
        rolling = true;
        isshielded = true;
        Invoke(&Boss::AttackEnd, 0.3f);
        co_await eng::WaitSeconds(0.5f);
        tempvec = {0, 0};
    } else {
        MyAni->SetBool("Shoot", true);
        co_await eng::WaitSeconds(0.5f);
        MyAni->SetBool("Shoot", false);
        Aim(0);
        eng::GameObject* big = Shot(Auxillaries[0], anglez);
        // Doubled in size and given its own speed after creation, which leaves the template as it
        // is for other shots.
        big->transform()->SetLocalScale({2, 2, 2});
        big->GetComponent<BulletType2>()->myspeed = 0.5f;
    }
    Pattern = 0;
    RestartChase();
    co_await eng::WaitSeconds(1);
    rolling = false;
}

eng::Routine Boss::ThreeWebs() {
    co_await eng::WaitSeconds(2.22f);
    for (int i = 0; i < 3; ++i) {
        eng::Instantiate(GameManager::GM->WebPrefab, RandomFloorSpot(), eng::Quat::identity());
        co_await eng::WaitSeconds(0.555f);
    }
    eng::Debug::Log("51공격");
    MyAni->SetBool("Roll", true);
    Pattern = 0;
    co_await eng::WaitSeconds(0.5f);
    MyAni->SetBool("Roll", false);
}

eng::Routine Boss::Dash() {
    // Clears what speed is left, so the impulse alone sets the dash.
    MyRB->SetVelocity({0, 0});
    MyAni->SetBool("Roll", true);
    DashImpulse(15);
    rolling = true;
    co_await eng::WaitSeconds(0.2f);
    MyAni->SetBool("Roll", false);
    rolling = false;
    co_await eng::WaitSeconds(2);
}

// Two rings on fixed bearings instead of aimed ones. Mirroring through anglex turns the shots, yet
// the eight directions of each ring stay the same set.
eng::Routine Boss::DoubleRing() {
    anglex = 0;
    anglez = 0;
    if (MyTransform->position().y > MCT->position().y) anglex = -180;
    MyAni->SetBool("Roll", true);
    co_await eng::WaitSeconds(0.2f);
    MyAni->SetBool("Roll", false);
    RingOf8(Auxillaries[0]);
    co_await eng::WaitSeconds(0.5f);
    // Half of the 45 degree step, so the second ring flies through the gaps of the first: 22.5,
    // 67.5 and so on.
    anglez = 22.5f;
    MyAni->SetBool("Roll", true);
    co_await eng::WaitSeconds(0.2f);
    MyAni->SetBool("Roll", false);
    RingOf8(Auxillaries[0]);
    co_await eng::WaitSeconds(1.5f);
}

eng::Routine Boss::JumpAndRecoil() {
    eng::Vec3 d = MCT->position() - MyTransform->position();
    // Kept in a member across the waits, since the recoil below goes back along the jump's line,
    // not away from the player's newer position.
    TempVec = {d.x, d.y};
    MyRB->SetVelocity({0, 0});
    MyAni->SetTrigger("Skill");
    MyRB->AddForce(TempVec.normalized() * 6, eng::ForceMode2D::Impulse);
    auto* box = GetComponent<eng::BoxCollider2D>();
    isNotFalling = true;
    box->isTrigger = true;  // through bodies, and over the zone's edge
    co_await eng::WaitSeconds(0.6f);
    isNotFalling = false;
    box->isTrigger = false;
    co_await eng::WaitSeconds(0.5f);
    Orientation = DirectionToPlayer();
    Face(Orientation.x > 0);
    Orientation = Orientation * -1;  // DoMyWork turns it back at its next step
    MyAni->SetBool("Roll", true);
    rolling = true;
    Invoke(&Boss::AttackEnd2, 0.25f);
    // Removes the rest of the jump's motion; otherwise it would eat into the recoil.
    Halt();
    TempVec = TempVec * -1;
    MyRB->AddForce(TempVec.normalized() * 8, eng::ForceMode2D::Impulse);
    co_await eng::WaitSeconds(2.5f);
    Pattern = 0;
}

eng::Routine Boss::DashAndSpike() {
    StopChase();
    MyAni->SetBool("Move", false);
    Halt();
    MyAni->SetBool("Roll", true);
    DashImpulse(15);
    rolling = true;
    co_await eng::WaitSeconds(0.2f);
    MyAni->SetBool("Roll", false);
    rolling = false;
    co_await eng::WaitSeconds(2);
    eng::Instantiate(GameManager::GM->SpikePrefab, RandomFloorSpot(), eng::Quat::identity());
    // The chase runs only for the two seconds after the spike. StopChase at the top already ended
    // the earlier routine, so a plain start is enough.
    StartRoutine("CoolDown", CoolDown());
    co_await eng::WaitSeconds(2);
    StopChase();
    Pattern = 0;
}

void Boss::witchMobFire() {
    StartRoutine("WMF", WMF());
}

// Runs apart from the pattern loop but uses the same anglex and anglez as the scripts. It aims
// once, then turns 45 degrees per shot; eight steps of 0.125 s make one second of real time,
// whatever the time scale.
eng::Routine Boss::WMF() {
    Aim(0);
    for (int i = 0; i < 8; ++i) {
        Shot(Auxillaries[0], anglez);
        anglez += 45;
        co_await eng::WaitRealSeconds(0.125f);
    }
    MyTransform->SetRotation(eng::Quat::identity());
}
