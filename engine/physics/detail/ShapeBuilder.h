#pragma once
// Physics module only: a collider's fixtures on the body it hangs on, and a body's mass
// from its colliders.
#include <box2d/box2d.h>

#include "engine/physics/detail/Links.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class Transform;

namespace detail {

// From the collider's object space into the space of a body placed at `body`.
ShapeMap MapOf(const Transform& t, const b2Transform& body);
// Replaces the collider's fixtures on its body with its shape as the transform is now.
void BuildFixtures(Collider2D& c);
void DestroyFixtures(Collider2D& c);
// The body gets exactly rb.mass, spread over its solid shapes by area.
void ApplyMass(const Rigidbody2D& rb);

}  // namespace detail
}  // namespace eng
