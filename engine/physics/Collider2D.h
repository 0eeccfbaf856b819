#pragma once
// The shape of an object in the 2D physics world, solid or a trigger. It moves with the
// Rigidbody2D on its object or the nearest one above it; without one it stays where its
// transform puts it. Its size follows the transform's world scale, and a 180° turn about
// y (or x) mirrors it like the picture.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"

namespace eng {

class Rigidbody2D;

namespace detail {
struct ColliderLink;
}

// A collider's outline in its object's local space, offset included: a circle, or a
// polygon (any simple polygon; concave ones are split up).
struct ColliderShape {
    bool circle = false;
    Vec2 centre{};
    float radius = 0;
    std::vector<Vec2> points;
};

class Collider2D : public Component {
  public:
    Collider2D();
    ~Collider2D() override;

    // Editor values. Changes at run time take effect before the next step. Switching
    // isTrigger ends the current contacts (exit) and begins them anew as the new kind.
    bool isTrigger = false;  // a trigger reports overlaps and pushes nothing
    Vec2 offset{};           // shape centre in the object's local space
    int layer = 0;           // 0..15; see Physics2D::IgnoreLayerCollision
    // For a trigger that overlaps many colliders it never meets (a wide detection area
    // whose layer passes through nearly everything): it stays out of the shared
    // broadphase, where every overlap costs a pair each step, and is tested instead
    // against the colliders of the layers it meets. The same contacts, events and query
    // results; only the order of its events among those of other pairs beginning in the
    // same step may differ.
    bool separateBroadphase = false;

    // The body this collider moves with; null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // The world-space box around the shape as its transform is now.
    Bounds2D bounds() const;

    virtual ColliderShape LocalShape() const = 0;
    // Whether the subclass's own shape values changed since ShapeBuilt().
    virtual bool ShapeChanged() const = 0;
    virtual void ShapeBuilt() = 0;

    // Enabling attaches the shape before the next step; disabling (or deactivating or
    // removing the object) ends its contacts at once and sends their exit events.
    void OnEnable() override;
    void OnDisable() override;

    detail::ColliderLink& link() const { return *link_; }  // for the physics module only

  private:
    std::unique_ptr<detail::ColliderLink> link_;
};

}  // namespace eng
