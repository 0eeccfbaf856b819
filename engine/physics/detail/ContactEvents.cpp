/*
 * Builds the view one collider has of a contact and calls the matching handler on its listeners.
 * CollisionFor works out the first side's view and SeenFromOther mirrors it, so the manifold is
 * read once per pair. Both send functions share ForEachListener, which decides who hears the event
 * and copes with handlers that change the object meanwhile.
 */
#include "engine/physics/detail/ContactEvents.h"

#include <utility>

#include "engine/physics/detail/Links.h"

namespace eng::detail {

namespace {

bool Listening(const GameObject* go) {
    return !go->isDestroyed() && go->activeInHierarchy();
}

// Visits the collider's object first, then the body's object if it is a different one, so a body
// on the same object is not told twice.
template <class Call>
void ForEachListener(Collider2D& own, Call call) {
    GameObject* first = own.gameObject();
    Rigidbody2D* rb = own.link().rigidbody;
    GameObject* second = rb && rb->gameObject() != first ? rb->gameObject() : nullptr;
    for (GameObject* go : {first, second}) {
        if (!go) continue;
        // Index, not iterator: a handler may add components.
        for (size_t i = 0; i < go->components().size() && Listening(go); ++i) {
            // Size and listening state are read again before each component: a handler that
            // destroys or deactivates the object silences the rest of it.
            Component* c = go->components()[i].get();
            if (c->enabled()) call(*c);
        }
    }
}

Vec2 ToVec(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

void SendTrigger(ContactPhase phase, Collider2D& own, Collider2D& other) {
    ForEachListener(own, [&](Component& c) {
        switch (phase) {
            case ContactPhase::Enter:
                c.OnTriggerEnter2D(&other);
                break;
            case ContactPhase::Stay:
                c.OnTriggerStay2D(&other);
                break;
            case ContactPhase::Exit:
                c.OnTriggerExit2D(&other);
                break;
        }
    });
}

void SendCollision(ContactPhase phase, Collider2D& own, const Collision2D& collision) {
    ForEachListener(own, [&](Component& c) {
        switch (phase) {
            case ContactPhase::Enter:
                c.OnCollisionEnter2D(collision);
                break;
            case ContactPhase::Stay:
                c.OnCollisionStay2D(collision);
                break;
            case ContactPhase::Exit:
                c.OnCollisionExit2D(collision);
                break;
        }
    });
}

// The velocity must already be the other body's minus own's, as it is stored unchanged.
Collision2D CollisionFor(Collider2D& own, Collider2D& other, b2Contact* contact,
                         b2Vec2 relativeVelocity) {
    Collision2D col;
    col.collider = &other;
    col.otherCollider = &own;
    col.rigidbody = other.link().rigidbody;
    col.otherRigidbody = own.link().rigidbody;
    col.gameObject = col.rigidbody ? col.rigidbody->gameObject() : other.gameObject();
    col.relativeVelocity = ToVec(relativeVelocity);
    // With no contact to read, normal, points and count keep their defaults.
    if (!contact) return col;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // Box2D's normal points from fixture A to fixture B.
    float towardsOwn = ColliderOf(contact->GetFixtureB()) == &own ? 1.0f : -1.0f;
    // The normal ends up pointing at own. If a floor is fixture A with normal (0, 1) and a crate
    // is B, the crate sees (0, 1) and the floor (0, -1).
    col.normal = ToVec(towardsOwn * wm.normal);
    col.contactCount = contact->GetManifold()->pointCount;
    // A negative separation means the shapes overlap at that point.
    for (int i = 0; i < col.contactCount; ++i)
        col.contacts[static_cast<size_t>(i)] = {ToVec(wm.points[i]), col.normal, wm.separations[i]};
    return col;
}

Collision2D SeenFromOther(const Collision2D& c) {
    Collision2D other = c;
    std::swap(other.collider, other.otherCollider);
    std::swap(other.rigidbody, other.otherRigidbody);
    // Worked out after the swap, so it names the object of the side that was own before.
    other.gameObject =
        other.rigidbody ? other.rigidbody->gameObject() : other.collider->gameObject();
    // A normal of (0, 1) with velocity (0, -3) turns into (0, -1) with (0, 3); points and
    // separations are the same from both sides.
    other.normal = -c.normal;
    for (ContactPoint2D& p : other.contacts) p.normal = -p.normal;
    other.relativeVelocity = -c.relativeVelocity;
    return other;
}

}  // namespace eng::detail
