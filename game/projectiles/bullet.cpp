/*
 * Flies along Dir until it is outside the arena or has hit the player, and uses the same Dir for
 * the shove. Start must run before Update, which needs both the cached transform and the
 * normalized Dir.
 */
#include "game/projectiles/bullet.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/HitSource.h"
#include "game/projectiles/ArenaBounds.h"
#include "game/projectiles/HitPlayer.h"

void bullet::Start() {
    // The creator may give a vector of any length: (3, 4) becomes (0.6, 0.8), which keeps the
    // speed at 6 and the shove at 700.
    Dir = Dir.normalized();
    MyTR = transform();
}

void bullet::Update() {
    MyTR->Translate(MyTR->rotation() * eng::Vec3(Dir * eng::Time::deltaTime * 6));
    if (CheckPos()) eng::Destroy(gameObject());
}

bool bullet::CheckPos() const {
    return ArenaBounds::Outside(MyTR->position());
}

void bullet::OnTriggerEnter2D(eng::Collider2D* other) {
    MoveCharacter* player = HitPlayer(other);
    if (!player || poped) return;
    // The ball lingers for 0.34 s while it pops, and the flag keeps it from hitting again.
    poped = true;
    player->DecreaseHP(1, HitSource::Of("bullet", thrower));
    player->HPBarsRefresh();
    player->AttackedEffect();
    if (eng::Rigidbody2D* body = other->attachedRigidbody())
        body->AddForce(Dir * 700, eng::ForceMode2D::Force);
    GetComponent<eng::Animator>()->SetTrigger("Pop");
    eng::Destroy(gameObject(), 0.34f);
}
