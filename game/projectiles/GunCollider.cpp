/*
 * Acts at the start of a touch by the player's character: ConflictStart comes first, then the lost
 * point with its bar redraw and effect, and the shove last.
 */
#include "game/projectiles/GunCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/HitSource.h"
#include "game/common/Tags.h"
#include "game/player/MoveCharacter.h"

void GunCollider::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::GameObject* go = collision.gameObject;
    if (!go->CompareTag(Tags::Warrior)) return;
    auto* player = go->GetComponent<MoveCharacter>();
    if (!player) return;
    eng::Debug::Log("--");
    player->ConflictStart();
    player->DecreaseHP(1, HitSource::Trap("gun"));
    player->HPBarsRefresh();
    player->AttackedEffect();
    // Toward the centre of the floor, whichever side the touch came from.
    eng::Vec2 out = eng::Vec3(go->transform()->position()).normalized();
    // The negative factor turns the outward direction round: a player at (3, 4, 0) has out (0.6,
    // 0.8) and gets an impulse of (-30, -40).
    player->GetComponent<eng::Rigidbody2D>()->AddForce(out * -50, eng::ForceMode2D::Impulse);
}
