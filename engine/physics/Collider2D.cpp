/*
 * Joins a component to the physics world through its link, which holds its id, world and body.
 * Enabling looks up the world for the object; disabling and destruction use the world stored in
 * the link and skip the call if there is none. The bounds come from the transform and the local
 * shape, so they need no body.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ProgramState.h"
#include "engine/physics/detail/Links.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng {

namespace {
uint32_t colliderCounter = 0;  // creation order, for pairs and query results
ResetHook hook([] { colliderCounter = 0; });
}  // namespace

Collider2D::Collider2D() : link_(std::make_unique<detail::ColliderLink>()) {
    link_->id = ++colliderCounter;
}

Collider2D::~Collider2D() {
    if (link_->world) link_->world->Forget(*this);
}

void Collider2D::OnEnable() {
    detail::PhysicsWorld::Of(*this).EnableCollider(*this);
}

void Collider2D::OnDisable() {
    if (link_->world) link_->world->DisableCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Until a body is linked, the owner is looked up instead.
    return link_->body ? link_->rigidbody : detail::BodyFor(*this);
}

Bounds2D Collider2D::bounds() const {
    Affine m = transform()->localToWorld();
    ColliderShape shape = LocalShape();
    if (shape.circle) {
        // Column lengths are the world scales of x and y: with 2 and 3, a radius of 0.5 becomes
        // 1.5.
        float scale = std::max(std::hypot(m.cx.x, m.cx.y), std::hypot(m.cy.x, m.cy.y));
        Vec2 c = m.Point(shape.centre);
        Vec2 r{shape.radius * scale, shape.radius * scale};
        return {c - r, c + r};
    }
    if (shape.points.empty()) {
        Vec2 c = m.Point(offset);
        return {c, c};
    }
    Vec2 first = m.Point(shape.points.front());
    Bounds2D b{first, first};
    for (Vec2 p : shape.points) {
        Vec2 w = m.Point(p);
        b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y)};
        b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y)};
    }
    return b;
}

}  // namespace eng
