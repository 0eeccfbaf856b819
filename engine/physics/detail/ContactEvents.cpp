/*
 * Delivers one contact phase to the components on one side of a collider pair. SendTrigger and
 * SendCollision pick the handler for the phase and let ForEachListener walk the objects that may
 * hear it. Trigger handlers get just the other collider, while collision handlers get a
 * Collision2D that ContactViews builds on first request and keeps, so both sides and all their
 * handlers share one calculation.
 */
#include "engine/physics/detail/ContactEvents.h"

#include <utility>

#include "engine/physics/detail/Links.h"

namespace eng::detail {

namespace {

bool Listening(const GameObject* go) {
    return !go->isDestroyed() && go->activeInHierarchy();
}

// Visits the collider's own object first, then the body's object if it is a different one, so no
// component hears the event twice. Listening is tested again before each component: once a handler
// destroys or deactivates the object, the rest of its components are skipped.
template <class Call>
void ForEachListener(Collider2D& own, Component::ContactHandler handler, Call call) {
    GameObject* first = own.gameObject();
    Rigidbody2D* rb = own.link().rigidbody;
    GameObject* second = rb && rb->gameObject() != first ? rb->gameObject() : nullptr;
    for (GameObject* go : {first, second}) {
        if (!go) continue;
        // Index, not iterator: a handler may add components.
        for (size_t i = 0; i < go->components().size() && Listening(go); ++i) {
            Component* c = go->components()[i].get();
            if (c->enabled() && c->HasContactHandler(handler)) call(*c);
        }
    }
}

Vec2 ToVec(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

void SendTrigger(ContactPhase phase, Collider2D& own, Collider2D& other) {
    using H = Component::ContactHandler;
    switch (phase) {
        case ContactPhase::Enter:
            ForEachListener(own, H::TriggerEnter,
                            [&](Component& c) { c.OnTriggerEnter2D(&other); });
            break;
        case ContactPhase::Stay:
            ForEachListener(own, H::TriggerStay, [&](Component& c) { c.OnTriggerStay2D(&other); });
            break;
        case ContactPhase::Exit:
            ForEachListener(own, H::TriggerExit, [&](Component& c) { c.OnTriggerExit2D(&other); });
            break;
    }
}

// Side b's view is derived from side a's, so a's is built first even when only b asks. The
// returned reference lives as long as this ContactViews.
const Collision2D& ContactViews::SeenBy(const Collider2D& side) {
    if (!seenByA_) seenByA_ = CollisionFor(a_, b_, contact_, relativeVelocity_);
    if (&side == &a_) return *seenByA_;
    if (!seenByB_) seenByB_ = SeenFromOther(*seenByA_);
    return *seenByB_;
}

void SendCollision(ContactPhase phase, Collider2D& own, ContactViews& views) {
    using H = Component::ContactHandler;
    switch (phase) {
        case ContactPhase::Enter:
            ForEachListener(own, H::CollisionEnter,
                            [&](Component& c) { c.OnCollisionEnter2D(views.SeenBy(own)); });
            break;
        case ContactPhase::Stay:
            ForEachListener(own, H::CollisionStay,
                            [&](Component& c) { c.OnCollisionStay2D(views.SeenBy(own)); });
            break;
        case ContactPhase::Exit:
            ForEachListener(own, H::CollisionExit,
                            [&](Component& c) { c.OnCollisionExit2D(views.SeenBy(own)); });
            break;
    }
}

Collision2D CollisionFor(Collider2D& own, Collider2D& other, b2Contact* contact,
                         b2Vec2 relativeVelocity) {
    Collision2D col;
    col.collider = &other;
    col.otherCollider = &own;
    col.rigidbody = other.link().rigidbody;
    col.otherRigidbody = own.link().rigidbody;
    col.gameObject = col.rigidbody ? col.rigidbody->gameObject() : other.gameObject();
    col.relativeVelocity = ToVec(relativeVelocity);
    // Without a contact there is no manifold to read, so the normal and contact points keep their
    // defaults.
    if (!contact) return col;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // Box2D's normal points from fixture A to fixture B.
    float towardsOwn = ColliderOf(contact->GetFixtureB()) == &own ? 1.0f : -1.0f;
    // The normal ends up pointing towards `own`: if `own` is on fixture A, Box2D's (0, 1) becomes
    // (0, -1).
    col.normal = ToVec(towardsOwn * wm.normal);
    col.contactCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < col.contactCount; ++i)
        col.contacts[static_cast<size_t>(i)] = {ToVec(wm.points[i]), col.normal, wm.separations[i]};
    return col;
}

// Points and separations are the same from both sides; normals and relative velocity change sign,
// so (3, 0) becomes (-3, 0).
Collision2D SeenFromOther(const Collision2D& c) {
    Collision2D other = c;
    std::swap(other.collider, other.otherCollider);
    std::swap(other.rigidbody, other.otherRigidbody);
    // Read after the swaps, so this is the object of the side that was `own` before.
    other.gameObject =
        other.rigidbody ? other.rigidbody->gameObject() : other.collider->gameObject();
    other.normal = -c.normal;
    for (ContactPoint2D& p : other.contacts) p.normal = -p.normal;
    other.relativeVelocity = -c.relativeVelocity;
    return other;
}

}  // namespace eng::detail
