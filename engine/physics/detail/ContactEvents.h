#pragma once
// Physics module only: hands one contact event to the components of one side — the
// collider's object and, when the collider hangs on a parent's body, that body's object.
// Only live, active, enabled components hear it.
#include <box2d/box2d.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace eng::detail {

enum class ContactPhase { Enter, Stay, Exit };

// A solid contact as each side sees it, worked out when first asked for: `contact` may
// be null once the shapes parted.
class ContactViews {
  public:
    ContactViews(Collider2D& a, Collider2D& b, b2Contact* contact, b2Vec2 relativeVelocity)
        : a_(a), b_(b), contact_(contact), relativeVelocity_(relativeVelocity) {}
    const Collision2D& SeenBy(const Collider2D& side);

  private:
    Collider2D& a_;
    Collider2D& b_;
    b2Contact* contact_;
    b2Vec2 relativeVelocity_;
    std::optional<Collision2D> seenByA_, seenByB_;
};

void SendTrigger(ContactPhase phase, Collider2D& own, Collider2D& other);
// The view is asked for only when a component of that side has a handler for the phase.
void SendCollision(ContactPhase phase, Collider2D& own, ContactViews& views);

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
