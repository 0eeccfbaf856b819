/*
 * Plain value type with no notion of which way y runs: the minimum corner is the bottom left in an
 * element's y-up local space, but the top left in canvas space.
 */
#pragma once
// An axis-aligned rectangle: position of its minimum corner and its size.
#include "engine/core/Math.h"

namespace eng {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside, so a point on the border of two touching rectangles is in both; a
    // negative width or height contains nothing.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng
