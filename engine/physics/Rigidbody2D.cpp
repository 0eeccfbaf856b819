/*
 * Passes reads and writes of a body's motion on to its Box2D body, or to the values held in its
 * link while there is none. Enabling hands the object to the physics world; disabling or
 * destroying it takes it out. Most accessors go through Current, so pending editor values are
 * applied before a result is read or a change is made.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/StateHash.h"
#include "engine/physics/detail/Links.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng {

namespace {

Vec2 ToVec(b2Vec2 v) {
    return {v.x, v.y};
}
b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

// The body with rb's latest editor values applied; null while it has none.
b2Body* Current(const Rigidbody2D& rb) {
    detail::BodyLink& l = rb.link();
    if (!l.world) return nullptr;
    l.world->Flush(rb);
    return l.body;
}

}  // namespace

Rigidbody2D::Rigidbody2D() : link_(std::make_unique<detail::BodyLink>()) {}

Rigidbody2D::~Rigidbody2D() {
    // A body still in a world has to leave it here, while link_ is alive.
    if (link_->world) link_->world->DisableBody(*this);
}

void Rigidbody2D::OnEnable() {
    detail::PhysicsWorld::Of(*this).EnableBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (link_->world) link_->world->DisableBody(*this);
}

Vec2 Rigidbody2D::velocity() const {
    if (bodyType == RigidbodyType2D::Static) return {};
    b2Body* body = Current(*this);
    return ToVec(body ? body->GetLinearVelocity() : link_->velocity);
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (bodyType == RigidbodyType2D::Static) return;
    if (b2Body* body = Current(*this)) {
        body->SetLinearVelocity(ToBox2D(v));
    } else {
        // Held in the link until a body exists, so a velocity can be set before the object is
        // enabled.
        link_->velocity = ToBox2D(v);
    }
}

float Rigidbody2D::angularVelocity() const {
    if (bodyType == RigidbodyType2D::Static) return 0;
    b2Body* body = Current(*this);
    // Body and link both hold radians per second; a stored pi reads as 180.
    return (body ? body->GetAngularVelocity() : link_->angularVelocity) * kRad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (bodyType == RigidbodyType2D::Static) return;
    float w = degreesPerSecond * kDeg2Rad;
    if (b2Body* body = Current(*this)) {
        body->SetAngularVelocity(w);
    } else {
        link_->angularVelocity = w;
    }
}

float Rigidbody2D::inertia() const {
    // Called for its flush alone: the link's inertia may depend on values still waiting.
    Current(*this);
    return link_->inertia;
}

void Rigidbody2D::SetInertia(float inertia) {
    link_->inertiaSet = true;
    // Negative input and NaN both fail the test and become 0.
    link_->inertia = inertia > 0 ? inertia : 0;
    // Must be set before Current, whose flush can then apply it; outside a world the mark just
    // stays.
    link_->massDirty = true;
    Current(*this);
}

Vec2 Rigidbody2D::position() const {
    b2Body* body = Current(*this);
    // A transform moved since the last sync is where the body is about to be.
    if (!body || transform()->hierarchyVersion() != link_->syncedVersion)
        return transform()->position();
    return ToVec(body->GetPosition());
}

void Rigidbody2D::MovePosition(Vec2 p) {
    b2Body* body = Current(*this);
    if (!body || bodyType == RigidbodyType2D::Static) {
        // The target has no z, so the transform keeps its own.
        transform()->SetPosition({p.x, p.y, transform()->position().z});
        return;
    }
    // Nothing moves yet. A second call before the step replaces the target.
    link_->moving = true;
    link_->moveTarget = ToBox2D(p);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    b2Body* body = Current(*this);
    if (!body || bodyType != RigidbodyType2D::Dynamic || !link_->simulated) return;
    if (mode == ForceMode2D::Impulse) {
        // The true wakes a sleeping body, which would otherwise ignore the push.
        body->ApplyLinearImpulseToCenter(ToBox2D(force), true);
    } else {
        body->ApplyForceToCenter(ToBox2D(force), true);
    }
}

void Rigidbody2D::HashState(StateHash& h) const {
    // Straight from the body: a flush here would attach waiting shapes early.
    const detail::BodyLink& l = *link_;
    b2Vec2 v = l.body ? l.body->GetLinearVelocity() : l.velocity;
    float w = l.body ? l.body->GetAngularVelocity() : l.angularVelocity;
    h.Add(v.x);
    h.Add(v.y);
    h.Add(w);
    h.Add(l.simulated);
    // Without a body the hash ends after four values, as there is no pose to add.
    if (!l.body) return;
    b2Vec2 p = l.body->GetPosition();
    h.Add(p.x);
    h.Add(p.y);
    h.Add(l.body->GetAngle());
}

bool Rigidbody2D::simulated() const {
    return link_->simulated;
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (link_->world) {
        link_->world->SetSimulated(*this, simulated);
    } else {
        link_->simulated = simulated;
    }
}

}  // namespace eng
