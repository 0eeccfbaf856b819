/*
 * Describes a shape as a function giving the signed distance from a point to its edge, negative
 * inside, together with a bounding box. The factories capture their parameters by value, and the
 * operations that move or combine shapes wrap copies of their inputs' functions, so a result does
 * not depend on its inputs staying alive. PixelCanvas visits only pixels around the box, so the
 * box has to cover everything the function puts inside.
 */
#include "engine/render/Shape.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
Bounds Around(Vec2 c, float rx, float ry) {
    return {c.x - rx, c.y - ry, c.x + rx, c.y + ry};
}

Bounds Enclosing(const std::vector<Vec2>& points) {
    if (points.empty()) return {};
    // Starts from a real point, since a box starting at zero would wrongly take in the origin.
    Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Vec2 p : points) {
        b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // Clamping keeps the nearest point on the segment: for (0, 0) to (10, 0) and p = (13, 4), t =
    // 1.3 becomes 1 and the distance is 5. A segment of no length measures to a.
    float t = len2 > 0 ? Mathf::Clamp01(Vec2::Dot(p - a, ab) / len2) : 0;
    return Vec2::Distance(p, a + ab * t);
}

Vec2 OnCircle(Vec2 c, float r, float deg) {
    return {c.x + r * std::cos(deg * kDeg2Rad), c.y + r * std::sin(deg * kDeg2Rad)};
}
}  // namespace

Shape Shape::Circle(Vec2 center, float radius) {
    return {[=](Vec2 p) { return Vec2::Distance(p, center) - radius; },
            Around(center, radius, radius)};
}

Shape Shape::Ellipse(Vec2 center, Vec2 radii, float rotationDeg) {
    float c = std::cos(rotationDeg * kDeg2Rad), s = std::sin(rotationDeg * kDeg2Rad);
    // The floor keeps the divisions below finite for a flat ellipse.
    float rx = std::max(radii.x, 1e-3f), ry = std::max(radii.y, 1e-3f);
    // Distance estimate k0 (k0 - 1) / k1: exact on the rim and on the axes, within a
    // fraction of a pixel near the rim elsewhere, which is all anti-aliasing needs.
    auto distance = [=](Vec2 p) {
        Vec2 d = p - center;
        // Turns the point back by the rotation, into the ellipse's own axes.
        Vec2 q{d.x * c + d.y * s, -d.x * s + d.y * c};
        float k0 = Vec2{q.x / rx, q.y / ry}.magnitude();
        float k1 = Vec2{q.x / (rx * rx), q.y / (ry * ry)}.magnitude();
        // At the centre k1 is 0 and the estimate would be 0 / 0; the nearest rim there is the
        // smaller radius away.
        if (k1 < 1e-9f) return -std::min(rx, ry);
        return k0 * (k0 - 1) / k1;
    };
    // Half extents of the turned ellipse: at 90 degrees ex becomes ry and ey becomes rx.
    float ex = std::sqrt(rx * rx * c * c + ry * ry * s * s);
    float ey = std::sqrt(rx * rx * s * s + ry * ry * c * c);
    return {distance, Around(center, ex, ey)};
}

Shape Shape::Rect(Vec2 min, Vec2 size) {
    return RoundedRect(min, size, 0);
}

Shape Shape::RoundedRect(Vec2 min, Vec2 size, float cornerRadius) {
    Vec2 half = size * 0.5f;
    Vec2 center = min + half;
    // A radius above half the shorter side is cut to it, which gives a pill or a circle.
    float r = Mathf::Clamp(cornerRadius, 0, std::min(half.x, half.y));
    auto distance = [=](Vec2 p) {
        // Symmetry folds the point into one quadrant; q is measured from the centre of that
        // corner's arc.
        Vec2 q{std::fabs(p.x - center.x) - half.x + r, std::fabs(p.y - center.y) - half.y + r};
        Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        // The first term measures outside a corner, the second inside. For a sharp 10 by 10
        // square, the centre has q = (-5, -5) and gives -5; a point 3 right of and 4 below the
        // corner gives 5.
        return outside.magnitude() + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
    return {distance, {min.x, min.y, min.x + size.x, min.y + size.y}};
}

Shape Shape::Polygon(std::vector<Vec2> points) {
    // Has to be computed before the capture below moves the points away.
    Bounds bounds = Enclosing(points);
    auto distance = [pts = std::move(points)](Vec2 p) {
        // Fewer than three points enclose nothing, so each position counts as far outside.
        if (pts.size() < 3) return 1e9f;
        float best = (p - pts[0]).sqrMagnitude();
        bool inside = false;
        // j trails i by one and starts at the last point, so the closing edge is included.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            Vec2 e = pts[j] - pts[i], w = p - pts[i];
            float t = Mathf::Clamp01(Vec2::Dot(w, e) / std::max(e.sqrMagnitude(), 1e-12f));
            best = std::min(best, (w - e * t).sqrMagnitude());
            // Even-odd crossing test on a ray towards +x.
            bool a = p.y >= pts[i].y, b = p.y<pts[j].y, c = e.x * w.y> e.y * w.x;
            // One end is compared with >= and the other with <, so a ray through a shared vertex
            // does not count it twice.
            if ((a && b && c) || (!a && !b && !c)) inside = !inside;
        }
        float d = std::sqrt(best);
        return inside ? -d : d;
    };
    return {distance, bounds};
}

Shape Shape::Segment(Vec2 a, Vec2 b, float width) {
    return Polyline({a, b}, width);
}

Shape Shape::Polyline(std::vector<Vec2> points, float width, bool closed) {
    float half = width * 0.5f;
    Bounds bounds = Enclosing(points).Grown(half);
    auto distance = [pts = std::move(points), half, closed](Vec2 p) {
        if (pts.empty()) return 1e9f;
        // Starting from the first point makes a single point a round dot of diameter `width`.
        float best = Vec2::Distance(p, pts[0]);
        for (size_t i = 1; i < pts.size(); ++i)
            best = std::min(best, SegmentDistance(p, pts[i - 1], pts[i]));
        // With two points the closing segment would only retrace the first.
        if (closed && pts.size() > 2) best = std::min(best, SegmentDistance(p, pts.back(), pts[0]));
        return best - half;
    };
    return {distance, bounds};
}

Shape Shape::Ring(Vec2 center, float radius, float width) {
    float half = width * 0.5f;
    return {[=](Vec2 p) { return std::fabs(Vec2::Distance(p, center) - radius) - half; },
            Around(center, radius + half, radius + half)};
}

Shape Shape::Arc(Vec2 center, float radius, float startDeg, float endDeg, float width) {
    float half = width * 0.5f;
    float sweep = endDeg - startDeg;
    if (std::fabs(sweep) >= 360) return Ring(center, radius, width);
    // Swapping the ends keeps the sweep positive, so 90 to 0 draws the same arc as 0 to 90.
    if (sweep < 0) std::swap(startDeg, endDeg), sweep = -sweep;
    Vec2 a = OnCircle(center, radius, startDeg), b = OnCircle(center, radius, endDeg);
    auto distance = [=](Vec2 p) {
        Vec2 d = p - center;
        float angle = std::atan2(d.y, d.x) * kRad2Deg;
        // Repeat wraps the difference into one turn: for an arc from 350 to 370, a point at 5
        // degrees gives -345, wrapped to 15, within the sweep of 20.
        if (Mathf::Repeat(angle - startDeg, 360) <= sweep)
            return std::fabs(d.magnitude() - radius) - half;
        // Beyond the sweep the nearest end point counts, which gives the arc round caps.
        return std::min(Vec2::Distance(p, a), Vec2::Distance(p, b)) - half;
    };
    return {distance, Around(center, radius + half, radius + half)};
}

Shape Shape::Translated(Vec2 offset) const {
    Distance inner = distance_;
    Bounds b = bounds_;
    // Moving the shape by offset is the same as sampling the original at p - offset.
    return {[inner, offset](Vec2 p) { return inner(p - offset); },
            {b.x0 + offset.x, b.y0 + offset.y, b.x1 + offset.x, b.y1 + offset.y}};
}

Shape Shape::Expanded(float amount) const {
    Distance inner = distance_;
    // A negative amount shrinks the shape but leaves the box as it was, which still covers it.
    return {[inner, amount](Vec2 p) { return inner(p) - amount; },
            bounds_.Grown(std::max(amount, 0.0f))};
}

Shape Shape::Outline(float width) const {
    Distance inner = distance_;
    float half = width * 0.5f;
    return {[inner, half](Vec2 p) { return std::fabs(inner(p)) - half; }, bounds_.Grown(half)};
}

Shape Shape::Union(const Shape& a, const Shape& b) {
    Distance da = a.distance_, db = b.distance_;
    Bounds ba = a.bounds_, bb = b.bounds_;
    return {[da, db](Vec2 p) { return std::min(da(p), db(p)); },
            {std::min(ba.x0, bb.x0), std::min(ba.y0, bb.y0), std::max(ba.x1, bb.x1),
             std::max(ba.y1, bb.y1)}};
}

Shape Shape::Intersect(const Shape& a, const Shape& b) {
    Distance da = a.distance_, db = b.distance_;
    Bounds ba = a.bounds_, bb = b.bounds_;
    // A point is inside only when both distances are negative, hence the larger one; the box is
    // the overlap of the two.
    return {[da, db](Vec2 p) { return std::max(da(p), db(p)); },
            {std::max(ba.x0, bb.x0), std::max(ba.y0, bb.y0), std::min(ba.x1, bb.x1),
             std::min(ba.y1, bb.y1)}};
}

Shape Shape::Subtract(const Shape& a, const Shape& b) {
    Distance da = a.distance_, db = b.distance_;
    // Negating b's distance swaps its inside and outside. Subtracting adds no area, so a's box is
    // enough.
    return {[da, db](Vec2 p) { return std::max(da(p), -db(p)); }, a.bounds_};
}

}  // namespace eng
