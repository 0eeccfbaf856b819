#pragma once
// What a solid contact tells each of its two sides. Seen from the receiving side:
// `otherCollider` and `otherRigidbody` are its own, `collider`, `rigidbody` and
// `gameObject` the other side's.
#include <array>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point{};
    Vec2 normal{};         // from the other collider towards this side's
    float separation = 0;  // negative while the shapes overlap
};

struct Collision2D {
    Collider2D* collider = nullptr;         // the other collider
    Collider2D* otherCollider = nullptr;    // this side's collider
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body; null for a static one
    Rigidbody2D* otherRigidbody = nullptr;  // this side's body
    GameObject* gameObject = nullptr;  // the other side: its body's object, else its collider's
    std::array<ContactPoint2D, 2> contacts{};
    int contactCount = 0;     // 0 in an exit: the shapes touch no more
    Vec2 normal{};            // from the other collider towards this side's
    Vec2 relativeVelocity{};  // the other body's velocity minus this side's
};

}  // namespace eng
