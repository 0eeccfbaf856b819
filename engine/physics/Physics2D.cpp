/*
 * Answers queries over the physics worlds of the scenes and edits which layers ignore each other.
 * A query brings each world up to date, asks Box2D's broadphase, then tests by hand the separate
 * shapes the broadphase doesn't hold. Results are sorted by collider id, which puts them in
 * creation order and lets duplicates be removed. RaycastAll adds a point query at its origin and
 * finally orders its hits by distance.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/LayerMatrix.h"
#include "engine/physics/detail/Links.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng {

namespace {

constexpr float kLongestRay = 1e6f;  // Box2D needs a finite segment

b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}
Vec2 ToVec(b2Vec2 v) {
    return {v.x, v.y};
}

// Every world, brought up to date with its scene first.
template <class Fn>
void ForEachWorld(Fn fn) {
    Runtime::ForEachScene([&](Scene& s) {
        if (auto* w = s.ExtIfPresent<detail::PhysicsWorld>()) {
            w->Sync();
            fn(*w);
        }
    });
}

// Box2D reports fixtures whose AABB overlaps; the callback makes the exact test, on a
// shape where its body is. Triggers kept out of the broadphase get the exact test alone.
template <class Test>
struct AabbQuery : b2QueryCallback {
    Test test;
    std::vector<Collider2D*> found;
    explicit AabbQuery(Test t) : test(t) {}
    bool ReportFixture(b2Fixture* f) override {
        if (test(*f->GetShape(), f->GetBody()->GetTransform()))
            found.push_back(detail::ColliderOf(f));
        return true;
    }
};

template <class Test>
std::vector<Collider2D*> Query(const b2AABB& box, Test test) {
    AabbQuery<Test> query(test);
    ForEachWorld([&](detail::PhysicsWorld& w) {
        w.world.QueryAABB(&query, box);
        w.ForEachSeparateShape([&](Collider2D& c, const b2Shape& shape, const b2Transform& xf) {
            if (test(shape, xf)) query.found.push_back(&c);
        });
    });
    // A collider split into pieces can be found once per piece. Sorting by id puts its entries
    // side by side, which unique needs, and gives an order that doesn't depend on the broadphase.
    auto byId = [](Collider2D* a, Collider2D* b) { return a->link().id < b->link().id; };
    std::sort(query.found.begin(), query.found.end(), byId);
    query.found.erase(std::unique(query.found.begin(), query.found.end()), query.found.end());
    return query.found;
}

struct RayCollector : b2RayCastCallback {
    std::vector<RaycastHit2D> hits;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        // Body and distance stay empty until RaycastAll has cut the list down to its final hits.
        hits.push_back({detail::ColliderOf(f), nullptr, ToVec(point), ToVec(normal), 0, fraction});
        return 1;  // keep going: every collider on the segment, not the nearest
    }
};

bool ValidLayers(int a, int b) {
    auto ok = [](int l) { return l >= 0 && l < detail::kLayerCount; };
    if (ok(a) && ok(b)) return true;
    // Names the first layer out of range: for 3 and 20 it says 20.
    Debug::LogError("Physics2D: layers run from 0 to 15, not " + std::to_string(ok(a) ? b : a));
    return false;
}

}  // namespace

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Re-filtering touches every shape in the world: only when the matrix really changes.
    if (!ValidLayers(a, b) || detail::LayersIgnored(a, b) == ignore) return;
    detail::SetLayersIgnored(a, b, ignore);
    Runtime::ForEachScene([](Scene& s) {
        if (auto* w = s.ExtIfPresent<detail::PhysicsWorld>()) w->Refilter();
    });
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    // Layers out of range log an error and count as not ignored.
    return ValidLayers(a, b) && detail::LayersIgnored(a, b);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance) {
    Vec2 d = direction.normalized();
    distance = std::min(distance, kLongestRay);
    // Written as a negation so that a NaN distance is turned away along with zero and negative
    // ones. A zero direction gives no ray to follow.
    if (d == Vec2{} || !(distance > 0)) return {};
    b2Vec2 from = ToBox2D(origin), to = ToBox2D(origin + d * distance);
    RayCollector ray;
    ForEachWorld([&](detail::PhysicsWorld& w) {
        w.world.RayCast(&ray, from, to);
        // What Box2D's ray cast does with a fixture's shape.
        b2RayCastInput input{from, to, 1};
        w.ForEachSeparateShape([&](Collider2D& c, const b2Shape& shape, const b2Transform& xf) {
            b2RayCastOutput out;
            if (!shape.RayCast(&out, input, xf, 0)) return;
            // With a fraction of 0.25, a ray from (0, 0) to (8, 0) hits at (2, 0).
            b2Vec2 point = (1.0f - out.fraction) * from + out.fraction * to;
            ray.hits.push_back({&c, nullptr, ToVec(point), ToVec(out.normal), 0, out.fraction});
        });
    });
    // Box2D skips a shape that the ray starts inside; it is the nearest of all.
    b2AABB at{from, from};
    auto contains = [&](const b2Shape& shape, const b2Transform& xf) {
        return shape.TestPoint(xf, from);
    };
    // Fraction 0 sorts these first, and the normal points back along the ray, as no surface was
    // crossed.
    for (Collider2D* c : Query(at, contains)) ray.hits.push_back({c, nullptr, origin, -d, 0, 0});
    // One hit per collider (a split polygon reports each piece): its nearest.
    auto byCollider = [](const RaycastHit2D& a, const RaycastHit2D& b) {
        uint32_t ia = a.collider->link().id, ib = b.collider->link().id;
        return ia != ib ? ia < ib : a.fraction < b.fraction;
    };
    // Collider 5 at 0.6 and 0.2 and collider 3 at 0.4 sort as 3, 5 (0.2), 5 (0.6); unique keeps
    // the first of each, so 5 stays with 0.2.
    std::sort(ray.hits.begin(), ray.hits.end(), byCollider);
    auto same = [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.collider == b.collider;
    };
    ray.hits.erase(std::unique(ray.hits.begin(), ray.hits.end(), same), ray.hits.end());
    // Stable, so hits at equal fractions stay in creation order.
    std::stable_sort(
        ray.hits.begin(), ray.hits.end(),
        [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    for (RaycastHit2D& h : ray.hits) {
        h.rigidbody = h.collider->attachedRigidbody();
        // The direction has unit length, so a fraction of 0.2 on a ray of 10 is 2 units.
        h.distance = h.fraction * distance;
    }
    return ray.hits;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 centre, float radius) {
    // A radius of 0 is allowed; negative and NaN give an empty result.
    if (!(radius >= 0)) return {};
    b2CircleShape circle;
    circle.m_p = ToBox2D(centre);
    circle.m_radius = radius;
    b2AABB box{circle.m_p - b2Vec2(radius, radius), circle.m_p + b2Vec2(radius, radius)};
    b2Transform identity;
    // The circle's centre is already in world space, so it needs no transform of its own.
    identity.SetIdentity();
    return Query(box, [&](const b2Shape& shape, const b2Transform& xf) {
        return b2TestOverlap(&circle, 0, &shape, 0, identity, xf);
    });
}

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
    b2Vec2 p = ToBox2D(point);
    std::vector<Collider2D*> found =
        Query({p, p},
              [&](const b2Shape& shape, const b2Transform& xf) { return shape.TestPoint(xf, p); });
    // Where several overlap, the one created first wins.
    return found.empty() ? nullptr : found.front();
}

}  // namespace eng
