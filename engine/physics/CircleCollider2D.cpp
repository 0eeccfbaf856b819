/*
 * Passes on the offset and the absolute radius unscaled, so -2 gives 2.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace eng {

ColliderShape CircleCollider2D::LocalShape() const {
    ColliderShape s;
    s.circle = true;
    s.centre = offset;
    s.radius = std::fabs(radius);
    return s;
}

}  // namespace eng
