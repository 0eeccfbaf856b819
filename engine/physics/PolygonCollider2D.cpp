/*
 * Shifts each outline point by the offset and leaves the order unchanged.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace eng {

ColliderShape PolygonCollider2D::LocalShape() const {
    ColliderShape s;
    s.points.reserve(points.size());
    for (Vec2 p : points) s.points.push_back(p + offset);
    return s;
}

}  // namespace eng
