/*
 * Takes its heading from Rotation at the first frame, then flies along it at 6 units a second
 * until it is outside the arena or touches a player. The contact pushes the player, takes a point
 * and removes the ball.
 */
#include "game/projectiles/Fireball.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/HitSource.h"
#include "game/projectiles/ArenaBounds.h"
#include "game/projectiles/HitPlayer.h"

void Fireball::Start() {
    MyTR = transform();
    // Done here rather than at creation because the creator fills in Rotation only after the
    // object exists.
    MyTR->SetRotation(Rotation);
}

void Fireball::Update() {
    MyTR->Translate(MyTR->rotation() * eng::Vec3(eng::Time::deltaTime * 6, 0, 0));
    if (CheckPos()) eng::Destroy(gameObject());
}

bool Fireball::CheckPos() const {
    return ArenaBounds::Outside(MyTR->position());
}

void Fireball::OnTriggerEnter2D(eng::Collider2D* other) {
    MoveCharacter* player = HitPlayer(other);
    // Null also stands for a dodging player, whom the ball passes without being used up.
    if (!player) return;
    if (eng::Rigidbody2D* body = other->attachedRigidbody())
        body->AddForce(eng::Vec2(Rotation * eng::Vec3(1, 0, 0)) * 400, eng::ForceMode2D::Force);
    // The bars catch up with the character's once-a-second redraw.
    player->DecreaseHP(1, HitSource::Of("fireball", thrower));
    player->AttackedEffect();
    eng::Destroy(gameObject());
}
