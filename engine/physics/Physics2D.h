#pragma once
// Queries and settings of the 2D physics worlds (the active scene's and the one of the
// objects that survive scene changes).
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the collider's body; null for a static collider
    Vec2 point{};
    Vec2 normal{};       // of the surface hit; against the ray when it starts inside
    float distance = 0;  // from the origin
    float fraction = 0;  // of the cast length
};

class Physics2D {
  public:
    // Colliders on layers a and b pass through each other (and stop touching at the next
    // step). Queries still see them. Program-wide.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    // Every collider the segment crosses, triggers included, nearest first; one that
    // contains the origin comes first with distance 0.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance);
    // Every collider overlapping the circle, in the order they were created.
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius);
    // A collider containing the point (the first created), or null.
    static Collider2D* OverlapPoint(Vec2 point);
};

}  // namespace eng
