/*
 * Builds the visible part of a filled image as triangles in the unit square. Amounts of 0 and 1
 * are settled first, so the partial shapes deal only with what lies between.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>

namespace eng {

namespace {

FillShape Box(Vec2 lo, Vec2 hi) {
    return {{lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}, {0, 1, 2, 0, 2, 3}};
}

// Where a ray from the centre at `degrees` leaves the unit square.
Vec2 Boundary(float degrees) {
    Vec2 d{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
    // Stretches the direction until its larger component is 0.5, the distance from the centre to a
    // side. At 45 degrees both are about 0.707, so k is 0.707 and the point is the corner (1, 1).
    float k = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return Vec2{0.5f, 0.5f} + d * k;
}

// Makes a triangle fan around the centre. Origin 2, clockwise, amount 0.25 starts at 90 degrees
// and sweeps 90: only the corner at 45 is passed, giving (0.5, 1), (1, 1), (1, 0.5) and two
// triangles.
FillShape Radial(int origin, bool clockwise, float amount) {
    static const float starts[4] = {-90, 0, 90, 180};
    static const Vec2 corners[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    static const float cornerAngles[4] = {45, 135, 225, 315};
    float start = starts[std::clamp(origin, 0, 3)];
    float dir = clockwise ? -1.0f : 1.0f;  // y is up, so clockwise turns to smaller angles
    float sweep = amount * 360.0f;

    // Corners passed on the way, by how far along the sweep they lie.
    std::vector<std::pair<float, Vec2>> passed;
    for (int i = 0; i < 4; ++i) {
        float along = Mathf::Repeat(dir * (cornerAngles[i] - start), 360.0f);
        // A corner exactly at the end of the sweep is left out, because the closing Boundary point
        // lands on it.
        if (along > 0 && along < sweep) passed.push_back({along, corners[i]});
    }
    // The corner table runs counterclockwise from the top right, so its order rarely matches the
    // sweep; unsorted points would make the fan fold over itself.
    std::sort(passed.begin(), passed.end(), [](auto& a, auto& b) { return a.first < b.first; });

    FillShape s;
    s.points.push_back({0.5f, 0.5f});
    s.points.push_back(Boundary(start));
    for (const auto& p : passed) s.points.push_back(p.second);
    s.points.push_back(Boundary(start + dir * sweep));
    for (int i = 1; i + 1 < static_cast<int>(s.points.size()); ++i)
        s.indices.insert(s.indices.end(), {0, i, i + 1});
    return s;
}

}  // namespace

FillShape FillGeometry(FillMethod method, int origin, bool clockwise, float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0) return {};
    if (amount >= 1) return Box({0, 0}, {1, 1});
    switch (method) {
        case FillMethod::Horizontal:
            return origin == 1 ? Box({1 - amount, 0}, {1, 1}) : Box({0, 0}, {amount, 1});
        case FillMethod::Vertical:
            return origin == 1 ? Box({0, 1 - amount}, {1, 1}) : Box({0, 0}, {1, amount});
        case FillMethod::Radial360:
            return Radial(origin, clockwise, amount);
    }
    return {};
}

}  // namespace eng
