#pragma once
// Velocity damping shared by the character and the monsters: per frame the velocity is
// multiplied by (1 - c) to the power dt x 60, so it fades at the same rate at any frame rate.
#include <cmath>

#include "engine/core/Math.h"

namespace Damping {

inline constexpr float Normal = 0.1f;  // c while nothing knocked the body
inline constexpr float Knock = 0.2f;   // c for six frames after a knock

inline float Factor(float c, float dt) {
    return std::pow(1.0f - c, dt * 60.0f);
}
inline eng::Vec2 Apply(eng::Vec2 velocity, float c, float dt) {
    return velocity * Factor(c, dt);
}

}  // namespace Damping
