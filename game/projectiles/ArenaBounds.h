#pragma once
// Thrown things leave play once they are 20 units out from the centre on either axis.
#include <cmath>

#include "engine/core/Math.h"

namespace ArenaBounds {

inline bool Outside(eng::Vec3 p) {
    return std::fabs(p.x) >= 20 || std::fabs(p.y) >= 20;
}

}  // namespace ArenaBounds
