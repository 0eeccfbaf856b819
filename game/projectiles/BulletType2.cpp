/*
 * Moves the bullet each frame until it is outside the arena, and lets the first contact that
 * HitPlayer accepts cost a point. A dodging player yields null there, so the bullet keeps its one
 * hit for later.
 */
#include "game/projectiles/BulletType2.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "game/common/HitSource.h"
#include "game/projectiles/ArenaBounds.h"
#include "game/projectiles/HitPlayer.h"

void BulletType2::Start() {
    MyTR = transform();
}

void BulletType2::Update() {
    MyTR->Translate(MyTR->rotation() * eng::Vec3(myspeed * eng::Time::deltaTime * 60, 0, 0));
    if (CheckPos()) eng::Destroy(gameObject());
}

bool BulletType2::CheckPos() const {
    return ArenaBounds::Outside(MyTR->position());
}

void BulletType2::OnTriggerEnter2D(eng::Collider2D* other) {
    MoveCharacter* player = HitPlayer(other);
    if (!player || Poped) return;
    // The bullet exists for another 0.34 s while it pops; the flag keeps further contacts in that
    // time from costing more health.
    Poped = true;
    player->DecreaseHP(1, HitSource::Of("bullet", thrower));
    player->HPBarsRefresh();
    player->AttackedEffect();
    GetComponent<eng::Animator>()->SetTrigger("Pop");
    eng::Destroy(gameObject(), 0.34f);
}
