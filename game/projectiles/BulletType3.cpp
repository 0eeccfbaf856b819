/*
 * Moves a bullet through its transform each frame and turns its first accepted contact into a
 * single Hit. The work sits in free functions that hold no state: the caller passes in its own
 * poped flag, which the strike sets and then checks on later contacts.
 */
#include "game/projectiles/BulletType3.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/Hit.h"
#include "game/rounds/GameManager.h"

bool PlayerBulletStrike(eng::Component& bullet, const eng::Collision2D& collision, int damage,
                        float pushFactor, bool& poped) {
    Strikable* target = collision.gameObject ? StrikableOf(*collision.gameObject) : nullptr;
    // A refused contact leaves poped unset, so the bullet can still strike something else later.
    if (!target || poped || !target->Takes(HitBy::Shot)) return false;
    poped = true;
    GameManager* gm = GameManager::GM;
    float bonus = gm ? gm->DamageBonus : 0;
    // The cast to int drops the fraction: with a bonus of 0.5, damage 3 deals 4 and damage 1 still
    // deals 1.
    Hit shot{HitBy::Shot,
             static_cast<float>(static_cast<int>((bonus + 1.0f) * static_cast<float>(damage)))};
    eng::Vec3 along = bullet.transform()->rotation() * eng::Vec3{1, 0, 0};
    shot.along = {along.x, along.y};
    shot.strength = pushFactor;
    shot.pushBonus = gm ? gm->PushBonus : 0;
    shot.pushMode = eng::ForceMode2D::Force;
    target->TakeHit(shot, collision.rigidbody);
    if (auto* ani = bullet.GetComponent<eng::Animator>()) ani->SetTrigger("Pop");
    // The delay leaves the object alive while the pop plays; poped keeps it from striking again
    // meanwhile.
    eng::Destroy(bullet.gameObject(), 0.17f);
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
    // Update keeps running until the delayed removal, so zero speed holds the popping bullet where
    // it struck.
    if (PlayerBulletStrike(*this, collision, damage, 100, Poped)) myspeed = 0;
}
