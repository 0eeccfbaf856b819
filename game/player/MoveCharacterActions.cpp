// The character's actions: the attack per weapon kind, the dodge, the shield,
// the reload, and what a dashing character does to the monster or boss it runs
// into.
#include <cmath>
#include <sstream>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Haptics.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/CameraShaker.h"
#include "game/boss/Boss.h"
#include "game/common/Damping.h"
#include "game/common/Tags.h"
#include "game/hazards/WindTrap.h"
#include "game/monsters/Mob.h"
#include "game/player/MoveCharacter.h"
#include "game/player/changemyrotation.h"
#include "game/projectiles/BulletType3.h"
#include "game/rounds/GameManager.h"
#include "game/screens/ToastMessageManager.h"

namespace {

// The dash and the dodge last as long, and carry as far, at any frame rate: their lengths
// are seconds (18 and 35 frames at 60 per second), and the dash's brake is a damping.
constexpr float kDashSeconds = 18.0f / 60;
constexpr float kDodgeSeconds = 35.0f / 60;
constexpr float kDashBrake = 0.1f;  // of the speed, every 1/60 s of the dash
// Frame times summed to a length may fall short of it by their rounding.
constexpr float kTimeSlack = 1e-6f;

// The character's damping slows it after each physics step, so a long frame carries it
// further at full speed: the dodge's push is scaled to carry it as far as at 60 frames a
// second (1 at 60 exactly).
float DodgePushScale(float dt) {
    // The distance covered per unit of starting speed: each step moves at the current speed and
    // then multiplies it by the factor f, so the sum step * (1 + f + f * f + ...) equals step / (1
    // - f). A frame time of zero or less skips the division and gives 1.
    auto carried = [](float step) { return step / (1 - Damping::Factor(Damping::Normal, step)); };
    return dt > 0 ? carried(1.0f / 60) / carried(dt) : 1;
}

// The rotation that turns the dash effect to trail behind a dash along
// `attack`.
eng::Quat EffectRotation(eng::Vec2 attack) {
    // Rounding can push y just past 1, where asin gives NaN, hence the clamp. asin only covers -90
    // to 90 degrees, so the sign of x picks the half: (-1, 0) gives no turn, while (1, 0) gives
    // Euler(180, 0, -180). The vector is taken to be of unit length.
    float a = std::asin(eng::Mathf::Clamp(attack.y, -1, 1)) * eng::kRad2Deg;
    return attack.x < 0 ? eng::Quat::Euler(0, 0, -a) : eng::Quat::Euler(180, 0, -a - 180);
}

// A dash hit on a monster sounds by the monster's kind.
int DashHitSound(int mobCode) {
    switch (mobCode) {
        case 0:
        case 7:
        case 11:
        case 12:
            return 2;
        case 8:
        case 10:
        case 19:
            return 5;
        default:
            return 8;
    }
}

// The object a collider belongs to as a body: its rigidbody's object when it
// has one.
eng::GameObject* BodyObject(eng::Collider2D* c) {
    // Colliders may sit on child objects, while the tag and the Mob or Boss component are looked
    // up on the body's own object.
    if (eng::Rigidbody2D* rb = c->attachedRigidbody()) return rb->gameObject();
    return c->gameObject();
}

}  // namespace

void MoveCharacter::DashImpulse(eng::Vec2 Attack, float F) {
    GameManager* gm = GameManager::GM;
    float range = gm ? gm->AtkRangeBonus : 0;
    // Wind is added after normalizing, so it bends the dash and also changes its length a little.
    eng::Vec2 dir = Attack.normalized() + eng::Vec2{1, 0} * (WindTrap::windXinfluence * 0.007f);
    // With F 40, RangePower 1 and a range bonus of 0.5 the impulse is 40 * 1 * 1.5 = 60.
    MyRb->AddForce(dir * (F * RangePower * (range + 1)), eng::ForceMode2D::Impulse);
}

// Pays stamina, acts by weapon kind, then waits out the common dash time. Only kinds 0, 1, 2 and 5
// set rolling, which turns on the brake below and lets OnCollisionStay2D deal damage; the others
// shoot or strike at once and merely pass through the timer.
eng::Routine MoveCharacter::Roll(eng::Vec2 Attack) {
    eng::Vec3 CMRinverse;
    if (ST < static_cast<float>(StaminaUsage)) {
        ToastMessageManager::SendToastMessage("Not Enough Stamina.");
        co_return;
    }
    ST -= static_cast<float>(StaminaUsage);
    STBarsRefresh();

    eng::Quat q = EffectRotation(Attack);
    eng::Vec3 effectPos = MyTransform->position() + q * eng::Vec3{0.89f, 0.38f, 0};
    // The last digit is the kind and the tens are the rank, which raises the damage of shots and
    // beam: code 23 is kind 3, rank 2.
    int kind = code % 10;
    int rank = code / 10;

    if (kind == 0 || kind == 1 || kind == 5) {
        if (AttackEffect) eng::Instantiate(AttackEffect, effectPos, q, MyTransform);
        WeaponAni->SetTrigger("attack");
        // Clearing the old velocity makes the dash depend on the impulse alone, not on how the
        // body was drifting.
        MyRb->SetVelocity({0, 0});
        DashImpulse(Attack, 40);
        rolling = true;
        MyAni->SetBool("Roll", true);
        // A copy of the aim is kept for the dash, so a hit pushes along the direction held at the
        // start even if the stick has moved since.
        AttackingPos = AttackPos;
    } else if (kind == 2) {
        if (AttackEffect) eng::Instantiate(AttackEffect, effectPos, q, MyTransform);
        // A charged dash gets an impulse of 100 in place of 40 and doubles the damage. The
        // multiplier stays at 2 until a dash hit uses it and sets it back to 1.
        if (ischarged) {
            WeaponAni->SetTrigger("attack");
            MyRb->SetVelocity({0, 0});
            DashImpulse(Attack, 100);
            damagemultiplier = 2;
        } else {
            MyRb->SetVelocity({0, 0});
            DashImpulse(Attack, 40);
        }
        rolling = true;
        MyAni->SetBool("Roll", true);
        ischarged = false;
        AttackingPos = AttackPos;
    } else if (kind == 3 || kind == 6 || kind == 7) {
        // The aim points the weapon's -x at the target; turned by 180 its +x does.
        CMRinverse = changemyrotation::CursorPos.eulerAngles() + eng::Vec3{0, 0, 180};
        WeaponAni->SetTrigger("attack");
        if (mybullet == 0) {
            ToastMessageManager::SendToastMessage("Reloading.");
            co_return;
        }
        // The counter is unsigned, so the zero test above must come first or it would wrap to a
        // huge number.
        mybullet -= 1;
        if (kind == 7) {
            // One round fires three bullets 0.2 seconds apart; at rank 2 each deals 2 * 3 + 6 =
            // 12.
            for (int i = 0; i < 3; ++i) {
                FireBullet(CMRinverse, 0, 1, rank * 3 + 6);
                co_await eng::WaitSeconds(0.2f);
            }
        } else if (kind == 6) {
            FireBullet(CMRinverse, 0, 2, rank * 4 + 9);
        } else {
            // One round fires a fan of five at -15, -7.5, 0, 7.5 and 15 degrees from the aim; at
            // rank 2 each deals 2 * 2 + 5 = 9.
            for (int j = 0; j < 5; ++j)
                FireBullet(CMRinverse, static_cast<float>(j - 2) * 7.5f, 2, rank * 2 + 5);
        }
        // The last round starts the reload by itself: the animation after 0.5 seconds, the refill
        // after 1.02. Until then the count is zero and further shots stop at the message above.
        if (mybullet == 0) {
            Invoke(&MoveCharacter::Reload, 0.5f);
            Invoke(&MoveCharacter::ReloadConfirm, 1.02f);
        }
    } else if (kind == 4) {
        if (!ischarged) {
            ischarged = false;
            ToastMessageManager::SendToastMessage("Insufficient Gauge.");
        } else {
            WeaponAni->SetTrigger("attack");
            ischarged = false;
            BeamStrike(Attack, rank * 4 + 8);
        }
    }

    // At 60 frames per second this runs 18 times; the slack stops a sum just short of 0.3 from
    // adding a nineteenth. A hit clears rolling midway, and from then on the brake no longer slows
    // the recoil.
    for (float dashed = 0; dashed + kTimeSlack < kDashSeconds; dashed += eng::Time::deltaTime) {
        if (rolling)
            MyRb->SetVelocity(Damping::Apply(MyRb->velocity(), kDashBrake, eng::Time::deltaTime));
        co_await eng::NextFrame();
    }
    // Ends a dash that met nothing; one that hit has already cleared the flag in its hit method.
    rolling = false;
    MyAni->SetBool("Roll", false);
    AttackingPos = AttackPos;
}

void MoveCharacter::FireBullet(eng::Vec3 CMRinverse, float spread, float pull, int damage) {
    GameManager* gm = GameManager::GM;
    if (!gm || !gm->BulletType3) return;
    eng::Quat R = eng::Quat::Euler(CMRinverse);
    // The start point uses the aim without the spread, so all bullets of a fan leave from the same
    // spot, one unit ahead, and only their headings differ.
    eng::Vec3 at = MyTransform->position() + R * eng::Vec3{1, 0, 0};
    eng::GameObject* b = eng::Instantiate(gm->BulletType3, at, eng::Quat::identity());
    b->transform()->SetRotation(eng::Quat::Euler(CMRinverse + eng::Vec3{0, 0, spread}));
    if (auto* bt = b->GetComponent<BulletType3>()) {
        bt->pullpowermultiplier = pull;
        bt->damage = damage;
    }
}

void MoveCharacter::BeamStrike(eng::Vec2 Attack, int u) {
    // The test keeps GetChild(1) within range; with fewer children the strike still goes ahead.
    if (WeaponT->childCount() > 1) WeaponT->GetChild(1)->gameObject()->SetActive(true);
    eng::Vec3 p = MyTransform->position();
    eng::Vec2 origin{p.x, p.y};
    // The weapon points along its own -x, so turning that axis by its rotation gives the beam's
    // direction. The ray reaches 30 units and goes through every body on its way.
    eng::Vec3 dir3 = WeaponT->rotation() * eng::Vec3{-1, 0, 0};
    std::ostringstream line;
    line << "(" << dir3.x << ", " << dir3.y << ", " << dir3.z << ")";
    eng::Debug::Log(line.str());
    for (const eng::RaycastHit2D& hit : eng::Physics2D::RaycastAll(origin, {dir3.x, dir3.y}, 30)) {
        // The beam strikes bodies, not the detection areas around them.
        if (!hit.collider || hit.collider->isTrigger) continue;
        eng::GameObject* obj = BodyObject(hit.collider);
        if (obj->CompareTag(Tags::Mob)) {
            Mob* mob = obj->GetComponent<Mob>();
            if (!mob) continue;
            mob->HP -= u;
            mob->RefreshHPBar(false);
            // Stopping the named routine first restarts the hit reaction from its beginning
            // instead of running two at once.
            mob->StopRoutine("Attacked");
            mob->StartRoutine("Attacked", mob->Attacked());
            if (eng::Rigidbody2D* rb = hit.rigidbody)
                rb->AddForce(Attack.normalized() * 14, eng::ForceMode2D::Impulse);
        } else if (obj->CompareTag(Tags::Boss)) {
            Boss* boss = obj->GetComponent<Boss>();
            if (!boss) continue;
            boss->HP -= u;
            boss->RefreshHPBar();
            boss->isPushed = true;
        }
    }
}

// The flag goes up before the colliders are switched off and comes down after they are back on, so
// OnTriggerExit2D does not take the dodge for leaving the zone.
eng::Routine MoveCharacter::Avoid() {
    ST -= 1;
    isAvoiding = true;
    MyAni->SetBool("Realroll", true);
    for (eng::Collider2D* c : gameObject()->GetComponentsInChildren<eng::Collider2D>(true))
        c->SetEnabled(false);
    MyRb->SetVelocity({0, 0});
    // At 60 frames per second the scale is 1 and the push is 12.5 along the stick; longer frames
    // get a smaller one.
    MyRb->AddForce(CursorPos.normalized() * (12.5f * DodgePushScale(eng::Time::deltaTime)),
                   eng::ForceMode2D::Impulse);
    for (float rolled = 0; rolled + kTimeSlack < kDodgeSeconds; rolled += eng::Time::deltaTime)
        co_await eng::NextFrame();
    for (eng::Collider2D* c : gameObject()->GetComponentsInChildren<eng::Collider2D>(true))
        c->SetEnabled(true);
    isAvoiding = false;
    co_await eng::NextFrame();
    MyAni->SetBool("Realroll", false);
}

eng::Routine MoveCharacter::Defence() {
    if (ShieldEffect) eng::InstantiateUnder(ShieldEffect, MyTransform);
    // The body can still be moved for this half second. It is then static for one second, until
    // the invoked SetNormal makes it dynamic again.
    co_await eng::WaitSeconds(0.5f);
    if (ShieldOngoingEffect) ShieldOngoingEffect->SetActive(true);
    MyRb->bodyType = eng::RigidbodyType2D::Static;
    Invoke(&MoveCharacter::SetNormal, 1);
}

void MoveCharacter::SetNormal() {
    MyRb->bodyType = eng::RigidbodyType2D::Dynamic;
}

void MoveCharacter::Reload() {
    WeaponAni->SetTrigger("reload");
}

void MoveCharacter::ReloadConfirm() {
    mybullet = bulletcount;
}

void MoveCharacter::OnCollisionStay2D(const eng::Collision2D& collision) {
    // Touching a monster or boss while merely walking does nothing here.
    if (!rolling) return;
    eng::GameObject* other = collision.gameObject;
    if (!other) return;
    if (other->CompareTag(Tags::Mob)) {
        Mob* mob = other->GetComponent<Mob>();
        // This runs on every step of a contact, so a monster already pushed is passed over.
        if (mob && !mob->isPushed) DashHitMob(*mob, collision.rigidbody);
    } else if (other->CompareTag(Tags::Boss)) {
        if (Boss* boss = other->GetComponent<Boss>()) DashHitBoss(*boss, collision.rigidbody);
    }
}

void MoveCharacter::HitSpark() {
    if (!FireEffect || !WeaponT->gameObject()->activeInHierarchy()) return;
    eng::GameObject* spark =
        eng::Instantiate(FireEffect, WeaponT->position(), eng::Quat::identity(), WeaponT);
    // The spark is created at the weapon with no rotation, so it is turned to match first; the
    // offset is then set in the weapon's own axes, four units along -x.
    spark->transform()->SetRotation(WeaponT->rotation());
    spark->transform()->SetLocalPosition({-4, -0.3f, 0});
}

void MoveCharacter::DashHitMob(Mob& mob, eng::Rigidbody2D* body) {
    GameManager* gm = GameManager::GM;
    float push = gm ? gm->PushBonus : 0;
    float damageBonus = gm ? gm->DamageBonus : 0;
    if (gm) gm->SoundOutput(DashHitSound(mob.MyCode));
    HitSpark();
    mob.PauseTime = (push + 1) * static_cast<float>(Damage) * 0.031f;
    mob.ConflictStart();
    mob.AttackGauge = 0;
    MyRb->SetVelocity({0, 0});
    MyRb->SetInertia(0);
    mob.rolling = false;
    mob.isPushed = true;
    mob.Invoke(&Mob::SetPushedToTrue, 0.3f);
    rolling = false;
    // A monster with no health left flies further.
    float k = mob.isSliding() ? 1.5f : 1.0f;
    if (body)
        body->AddForce(AttackingPos * (30 * pullpower * (push + k)), eng::ForceMode2D::Impulse);
    if (mob.HP > 0)
        mob.HP =
            static_cast<int>(static_cast<float>(mob.HP) -
                             (damageBonus + 1) * static_cast<float>(Damage * damagemultiplier));
    mob.RefreshHPBar(false);
    damagemultiplier = 1;
    // The round's last kill may have opened the pick screen, which holds the character at
    // the centre: a recoil now would drift it, undamped, off the floor under the screen.
    if (!gm || !gm->isPaused) MyRb->AddForce(AttackingPos * -10.0f, eng::ForceMode2D::Impulse);
}

// Follows the same pattern as DashHitMob, but shakes the camera and has no test for a boss that is
// already pushed, so each dash that connects counts.
void MoveCharacter::DashHitBoss(Boss& boss, eng::Rigidbody2D* body) {
    GameManager* gm = GameManager::GM;
    float push = gm ? gm->PushBonus : 0;
    float damageBonus = gm ? gm->DamageBonus : 0;
    if (gm) gm->SoundOutput(boss.code == 6 ? 9 : 8);
    HitSpark();
    MyRb->SetVelocity({0, 0});
    MyRb->SetInertia(0);
    if (eng::CameraShaker::Instance) eng::CameraShaker::Instance->ShakeOnce(0.9f, 1.5f, 0.1f, 0.3f);
    eng::Haptics::Play(0.45f, 0.15f);
    if (boss.HP >= 1)
        boss.HP =
            static_cast<int>(static_cast<float>(boss.HP) -
                             (damageBonus + 1) * static_cast<float>(Damage * damagemultiplier));
    boss.RefreshHPBar();
    boss.isPushed = true;
    eng::Debug::Log("Damage");
    damagemultiplier = 1;
    MyRb->AddForce(AttackingPos * -10.0f, eng::ForceMode2D::Impulse);
    // Uses 8 where a monster gets 30: with pullpower 2 and PushBonus 0.5 the push is 2 * 8 * 1.5 =
    // 24.
    if (body)
        body->AddForce(AttackingPos * (pullpower * 8 * (push + 1)), eng::ForceMode2D::Impulse);
    rolling = false;
}
