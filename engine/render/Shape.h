#pragma once
// A 2D shape for PixelCanvas, given by its signed distance in pixels (negative inside)
// and a bounding box. Canvas coordinates: pixels, origin top left, y down; pixel (i, j)
// covers [i, i+1] x [j, j+1]. Angles are degrees, 0 along +x, growing clockwise as seen
// on the picture (towards +y, which points down).
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Bounds {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Bounds Grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

class Shape {
  public:
    using Distance = std::function<float(Vec2)>;
    Shape(Distance distance, Bounds bounds) : distance_(std::move(distance)), bounds_(bounds) {}

    float DistanceAt(Vec2 p) const { return distance_(p); }
    const Bounds& bounds() const { return bounds_; }

    static Shape Circle(Vec2 center, float radius);
    static Shape Ellipse(Vec2 center, Vec2 radii, float rotationDeg = 0);
    static Shape Rect(Vec2 min, Vec2 size);
    static Shape RoundedRect(Vec2 min, Vec2 size, float cornerRadius);
    // Any simple polygon, either winding.
    static Shape Polygon(std::vector<Vec2> points);
    // A line of `width` with round caps.
    static Shape Segment(Vec2 a, Vec2 b, float width);
    // Joined segments with round joins and caps; `closed` joins the last point to the first.
    static Shape Polyline(std::vector<Vec2> points, float width, bool closed = false);
    // The band of `width` centred on the circle of `radius`.
    static Shape Ring(Vec2 center, float radius, float width);
    // Part of a ring over the angles between startDeg and endDeg, with round caps.
    static Shape Arc(Vec2 center, float radius, float startDeg, float endDeg, float width);

    Shape Translated(Vec2 offset) const;
    // Grows the shape outward by `amount` pixels (shrinks when negative), rounding corners.
    Shape Expanded(float amount) const;
    // The band of `width` centred on this shape's edge.
    Shape Outline(float width) const;
    static Shape Union(const Shape& a, const Shape& b);
    static Shape Intersect(const Shape& a, const Shape& b);
    // `a` with `b` cut out of it.
    static Shape Subtract(const Shape& a, const Shape& b);

  private:
    Distance distance_;
    Bounds bounds_;
};

}  // namespace eng
