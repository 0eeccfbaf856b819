#include "engine/physics/detail/SeparateBroadphase.h"

#include <cstdint>

#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/ContactBook.h"
#include "engine/physics/detail/LayerMatrix.h"
#include "engine/physics/detail/Links.h"

namespace eng::detail {

namespace {

// What Box2D's trigger contacts test, with the shapes in the order its contacts hold them
// (the one of the higher shape type first).
bool Overlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
    if (a.GetType() < b.GetType()) return b2TestOverlap(&b, 0, &a, 0, xb, xa);
    return b2TestOverlap(&a, 0, &b, 0, xa, xb);
}

// Whether a ring touches another collider now, as a Box2D contact between them would find:
// never on one body, on a disabled one, or between two bodies that are not dynamic.
bool Touches(const Collider2D& s, const Collider2D& o) {
    const ColliderLink& a = s.link();
    const ColliderLink& b = o.link();
    if (a.body == b.body || !a.body->IsEnabled() || !b.body->IsEnabled()) return false;
    if (a.body->GetType() != b2_dynamicBody && b.body->GetType() != b2_dynamicBody) return false;
    const b2Transform& xa = a.body->GetTransform();
    const b2Transform& xb = b.body->GetTransform();
    for (const auto& shape : a.shapes) {
        for (const auto& other : b.shapes)
            if (Overlap(*shape, xa, *other, xb)) return true;
        for (b2Fixture* f : b.fixtures)
            if (Overlap(*shape, xa, *f->GetShape(), xb)) return true;
    }
    return false;
}

// Around every shape of the collider, widened as Box2D widens its proxies: a box that
// holds whatever its shapes can touch.
b2AABB WideBox(const ColliderLink& l) {
    b2AABB box;
    box.lowerBound = b2Vec2(b2_maxFloat, b2_maxFloat);
    box.upperBound = b2Vec2(-b2_maxFloat, -b2_maxFloat);
    for (const auto& shape : l.shapes) {
        b2AABB one;
        shape->ComputeAABB(&one, l.body->GetTransform(), 0);
        box.Combine(one);
    }
    for (b2Fixture* f : l.fixtures) box.Combine(f->GetAABB(0));
    b2Vec2 r(b2_aabbExtension, b2_aabbExtension);
    box.lowerBound -= r;
    box.upperBound += r;
    return box;
}

}  // namespace

void SeparateBroadphase::Find(const std::vector<Collider2D*>& colliders, ContactBook& book) {
    book.BeginQueries();
    rings_.clear();
    for (auto& bucket : byLayer_) bucket.clear();
    uint32_t wanted = 0;  // the layers some ring meets: no other bucket is looked at
    for (Collider2D* c : colliders) {
        const ColliderLink& l = c->link();
        // A disabled body touches nothing (and its fixtures have no boxes).
        if (!l.body || !l.body->IsEnabled()) continue;
        if (l.separate) {
            rings_.push_back({c, WideBox(l)});
            wanted |= LayersMet(l.layer);
        }
        byLayer_[static_cast<size_t>(l.layer)].push_back({c, {}});
    }
    if (rings_.empty()) return;
    for (int layer = 0; layer < kLayerCount; ++layer)
        if ((wanted >> layer) & 1)
            for (Entry& e : byLayer_[static_cast<size_t>(layer)])
                e.box = WideBox(e.collider->link());
    for (const Entry& s : rings_) {
        const ColliderLink& sl = s.collider->link();
        uint32_t met = LayersMet(sl.layer);
        for (int layer = 0; layer < kLayerCount; ++layer) {
            if (!((met >> layer) & 1)) continue;
            for (const Entry& o : byLayer_[static_cast<size_t>(layer)]) {
                const ColliderLink& ol = o.collider->link();
                // Two rings are judged once, by the older.
                if (o.collider == s.collider || (ol.separate && ol.id < sl.id)) continue;
                if (!b2TestOverlap(s.box, o.box) || !Touches(*s.collider, *o.collider)) continue;
                book.Queried(*s.collider, *o.collider);
            }
        }
    }
}

void SeparateBroadphase::ForEachShape(
    const std::vector<Collider2D*>& colliders,
    const std::function<void(Collider2D&, const b2Shape&, const b2Transform&)>& fn) {
    for (Collider2D* c : colliders) {
        const ColliderLink& l = c->link();
        // A body that is not simulated is out of Box2D's broadphase too.
        if (!l.body || !l.separate || !l.body->IsEnabled()) continue;
        for (const auto& shape : l.shapes) fn(*c, *shape, l.body->GetTransform());
    }
}

}  // namespace eng::detail
