/*
 * Strikes once, in Start, so Damage and Direction must be set before then. The object's rotation
 * alone decides the line; Direction only steers the push, which the negative strength turns round.
 */
#include "game/projectiles/playerbeam.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/Hit.h"

void playerbeam::Start() {
    eng::Vec3 p = transform()->position();
    eng::Vec3 dir = transform()->rotation() * eng::Vec3{-1, 0, 0};
    for (const eng::RaycastHit2D& hit :
         eng::Physics2D::RaycastAll({p.x, p.y}, {dir.x, dir.y}, 30)) {
        // Bodies are struck, not the detection areas around them.
        if (!hit.collider || hit.collider->isTrigger) continue;
        eng::Rigidbody2D* body = hit.collider->attachedRigidbody();
        // A collider may sit on a child object, so the body's object is asked first.
        eng::GameObject* obj = body ? body->gameObject() : hit.collider->gameObject();
        if (Strikable* target = StrikableOf(*obj))
            target->TakeHit({HitBy::Beam, static_cast<float>(Damage), Direction.normalized(), -20},
                            body);
    }
}
