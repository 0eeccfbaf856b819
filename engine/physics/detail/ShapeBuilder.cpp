/*
 * Turns a collider's local shape into Box2D shapes in body space and sets a body's mass from them.
 * BuildFixtures drops the old shapes, notes on the link the values it builds from, then hands a
 * circle or convex pieces to AddFixture, which hangs them on the body or, for a separate trigger,
 * keeps them on the link. Fixtures start without density, so ApplyMass has to run after a rebuild.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/ConvexPieces.h"

namespace eng::detail {

namespace {

constexpr float kMinRadius = 1e-4f;
constexpr float kMinMass = 1e-4f;
constexpr float kFriction = 0.4f;

void AddFixture(Collider2D& c, const b2Shape& shape) {
    ColliderLink& link = c.link();
    // The shape is a local of BuildFixtures, so the link needs its own copy; CreateFixture clones
    // what it is given.
    if (link.separate) {
        if (shape.GetType() == b2Shape::e_circle) {
            link.shapes.push_back(
                std::make_unique<b2CircleShape>(static_cast<const b2CircleShape&>(shape)));
        } else {
            link.shapes.push_back(
                std::make_unique<b2PolygonShape>(static_cast<const b2PolygonShape&>(shape)));
        }
        return;
    }
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = c.isTrigger;
    def.friction = kFriction;
    def.density = 0;  // ApplyMass spreads the mass
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    link.fixtures.push_back(link.body->CreateFixture(&def));
}

}  // namespace

float ShapeMap::Scale() const {
    // A circle stays round under uneven scale: stretched 2 by 3, a radius of 1 becomes 3.
    return std::max(std::hypot(a, c), std::hypot(b, d));
}

bool ShapeMap::Near(const ShapeMap& o) const {
    // Rounding grows with distance, so the tolerance does too: 1e-5 at the origin, 1e-3 at t =
    // (99, 0).
    float tol = 1e-5f * (1 + std::fabs(t.x) + std::fabs(t.y));
    return std::fabs(a - o.a) < 1e-5f && std::fabs(b - o.b) < 1e-5f && std::fabs(c - o.c) < 1e-5f &&
           std::fabs(d - o.d) < 1e-5f && std::fabs(t.x - o.t.x) < tol &&
           std::fabs(t.y - o.t.y) < tol;
}

ShapeMap MapOf(const Transform& t, const b2Transform& body) {
    Affine m = t.localToWorld();
    // Only the body's turn and position are undone; the transform's scale stays in the map.
    b2Vec2 x = b2MulT(body.q, b2Vec2(m.cx.x, m.cx.y));
    b2Vec2 y = b2MulT(body.q, b2Vec2(m.cy.x, m.cy.y));
    b2Vec2 origin = b2MulT(body, b2Vec2(m.t.x, m.t.y));
    return {x.x, y.x, x.y, y.y, origin};
}

void DestroyFixtures(Collider2D& c) {
    ColliderLink& link = c.link();
    for (b2Fixture* f : link.fixtures) link.body->DestroyFixture(f);
    link.fixtures.clear();
    link.shapes.clear();
}

void BuildFixtures(Collider2D& c) {
    ColliderLink& link = c.link();
    DestroyFixtures(c);
    link.map = MapOf(*c.transform(), link.body->GetTransform());
    link.trigger = c.isTrigger;
    link.layer = std::clamp(c.layer, 0, 15);
    link.offset = c.offset;
    c.ShapeBuilt();
    ColliderShape shape = c.LocalShape();
    if (shape.circle) {
        b2CircleShape circle;
        circle.m_p = link.map.Apply(shape.centre);
        circle.m_radius = shape.radius * link.map.Scale();
        if (circle.m_radius > kMinRadius) AddFixture(c, circle);
        return;
    }
    std::vector<b2Vec2> outline;
    for (Vec2 p : shape.points) outline.push_back(link.map.Apply(p));
    for (const Piece& piece : ConvexPieces(outline)) {
        b2PolygonShape polygon;
        polygon.Set(piece.data(), static_cast<int32>(piece.size()));
        AddFixture(c, polygon);
    }
}

void ApplyMass(const Rigidbody2D& rb) {
    BodyLink& link = rb.link();
    // Cleared even when the body is not dynamic: ApplyValues marks it again when the type changes.
    link.massDirty = false;
    b2Body* body = link.body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    float area = 0;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2MassData unit;
        // At density 1 the mass is the area. With mass 6 and areas 1 and 2, both get density 2 and
        // weigh 2 and 4.
        f->GetShape()->ComputeMass(&unit, 1);
        area += unit.mass;
    }
    // Triggers carry no mass: a wide detection area must not make a body hard to turn.
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        f->SetDensity(f->IsSensor() || area <= 0 ? 0 : rb.mass / area);
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    float mass = std::max(rb.mass, kMinMass);
    b2Vec2 centre = area > 0 ? md.center : b2Vec2(0, 0);
    // Box2D gives inertia about the body's origin; this moves it to the centre of mass and
    // rescales it to the clamped mass.
    float aboutCentre =
        area > 0 ? (md.I - md.mass * b2Dot(md.center, md.center)) * (mass / md.mass) : 0;
    if (link.inertiaSet) aboutCentre = link.inertia;
    md.mass = mass;
    md.center = centre;
    // Back to the origin for SetMassData: mass 2, centre 3 away and inertia 1 give 1 + 2 * 9 = 19.
    md.I = aboutCentre + mass * b2Dot(centre, centre);
    // Box2D asserts that what it gets back about the centre is positive.
    if (!(aboutCentre > 0) || !(md.I - mass * b2Dot(centre, centre) > 0)) {
        md.I = 0;
        aboutCentre = 0;
    }
    link.inertia = aboutCentre;
    body->SetMassData(&md);
}

}  // namespace eng::detail
