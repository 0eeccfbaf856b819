/*
 * Turns offset and size into four corners in counter-clockwise order; fabs keeps that order for
 * negative sizes.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace eng {

ColliderShape BoxCollider2D::LocalShape() const {
    float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
    ColliderShape s;
    s.points = {offset + Vec2{-hx, -hy}, offset + Vec2{hx, -hy}, offset + Vec2{hx, hy},
                offset + Vec2{-hx, hy}};
    return s;
}

}  // namespace eng
