/*
 * Holds the flight and strike code that BulletType3 and BulletType4 both call, followed by
 * BulletType3 itself. Update moves the bullet and removes it outside the square; a collision goes
 * to PlayerBulletStrike, which takes the health and then has PushAndPop shove the body and time
 * the removal. The poped flag belongs to the calling bullet and limits it to one strike.
 */
#include "game/projectiles/BulletType3.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/boss/Boss.h"
#include "game/common/Tags.h"
#include "game/monsters/Mob.h"
#include "game/rounds/GameManager.h"

namespace {

// The push follows the bullet's own x axis, not the line between the two bodies: factor 100 with a
// PushBonus of 0.5 gives a force of 150. A struck object without a body is not pushed, but the
// bullet still pops.
void PushAndPop(eng::Component& bullet, eng::Rigidbody2D* body, float pushFactor) {
    GameManager* gm = GameManager::GM;
    float push = gm ? gm->PushBonus : 0;
    eng::Vec3 along = bullet.transform()->rotation() * eng::Vec3{1, 0, 0};
    if (body)
        body->AddForce(eng::Vec2{along.x, along.y} * (pushFactor * (push + 1)),
                       eng::ForceMode2D::Force);
    if (auto* ani = bullet.GetComponent<eng::Animator>()) ani->SetTrigger("Pop");
    eng::Destroy(bullet.gameObject(), 0.17f);
}

}  // namespace

bool PlayerBulletStrike(eng::Component& bullet, const eng::Collision2D& collision, int damage,
                        float pushFactor, bool& poped) {
    eng::GameObject* other = collision.gameObject;
    if (!other) return false;
    GameManager* gm = GameManager::GM;
    float bonus = gm ? gm->DamageBonus : 0;
    // The cast drops the fraction: with a bonus of 0.5, damage 3 makes 4.5 and takes 4, while
    // damage 1 makes 1.5 and still takes 1.
    int d = static_cast<int>((bonus + 1.0f) * static_cast<float>(damage));
    if (other->CompareTag(Tags::Mob)) {
        Mob* mob = other->GetComponent<Mob>();
        // Returns before the flag or any health changes, so a bullet that meets a sliding monster
        // can still strike another one.
        if (!mob || mob->isSliding() || poped) return false;
        poped = true;
        eng::Debug::Log(std::to_string(mob->HP));
        mob->HP -= d;
        mob->RefreshHPBar(false);
        eng::Debug::Log(std::to_string(d));
        eng::Debug::Log(std::to_string(mob->HP));
        // Stops a reaction still running from an earlier hit, so that two of them do not overlap
        // on one monster.
        mob->StopRoutine("Attacked");
        mob->StartRoutine("Attacked", mob->Attacked());
    } else if (other->CompareTag(Tags::Boss)) {
        Boss* boss = other->GetComponent<Boss>();
        if (!boss || poped) return false;
        poped = true;
        boss->HP -= d;
        boss->RefreshHPBar();
    } else {
        return false;
    }
    PushAndPop(bullet, collision.rigidbody, pushFactor);
    return true;
}

void PlayerBulletFly(eng::Transform& tr, float speed) {
    tr.Translate(tr.rotation() * eng::Vec3{speed * eng::Time::deltaTime * 60, 0, 0});
}

bool OutsideBulletSquare(const eng::Transform& tr) {
    eng::Vec3 p = tr.position();
    return std::fabs(p.x) >= 20 || std::fabs(p.y) >= 20;
}

void BulletType3::Start() {
    MyTR = transform();
}

void BulletType3::Update() {
    PlayerBulletFly(*MyTR, myspeed);
    if (CheckPos()) eng::Destroy(gameObject());
}

bool BulletType3::CheckPos() const {
    return OutsideBulletSquare(*MyTR);
}

void BulletType3::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // Holds the bullet in place while it pops; a contact that was no strike leaves its speed
    // alone.
    if (PlayerBulletStrike(*this, collision, damage, 100, Poped)) myspeed = 0;
}
