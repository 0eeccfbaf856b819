#pragma once
// Physics module only: hands one contact event to the components of one side — the
// collider's object and, when the collider hangs on a parent's body, that body's object.
// Only live, active, enabled components hear it.
#include <box2d/box2d.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace eng::detail {

enum class ContactPhase { Enter, Stay, Exit };

void SendTrigger(ContactPhase phase, Collider2D& own, Collider2D& other);
// `view` gives the contact as `own` sees it; it is asked for only when a component of
// that side has a handler for the phase.
void SendCollision(ContactPhase phase, Collider2D& own,
                   const std::function<const Collision2D&()>& view);

// The solid contact as `own` sees it; `contact` may be null once the shapes parted.
Collision2D CollisionFor(Collider2D& own, Collider2D& other, b2Contact* contact,
                         b2Vec2 relativeVelocity);
// The same contact as the other side sees it.
Collision2D SeenFromOther(const Collision2D& c);

// Whether the collider's object is still there for the game (not removed, not marked).
inline bool Present(const Collider2D& c) {
    return !c.gameObject()->isDestroyed();
}

}  // namespace eng::detail
