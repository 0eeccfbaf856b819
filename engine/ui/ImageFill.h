#pragma once
// The part of an image that a fill shows, as triangles in the unit square (0..1, y up),
// ready to be mapped onto the image's rectangle and its sprite's UVs.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct FillShape {
    std::vector<Vec2> points;
    std::vector<int> indices;  // three per triangle
};

// Fill origins by method. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial360: 0 bottom, 1 right, 2 top, 3 left. `amount` is clamped to 0..1. Radial fills sweep from
// the origin around the centre, by angle, clockwise as seen on screen when `clockwise`.
FillShape FillGeometry(FillMethod method, int origin, bool clockwise, float amount);

}  // namespace eng
