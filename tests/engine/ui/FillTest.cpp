/*
 * Checks the triangles that FillGeometry makes for a partly filled image in the unit square. Area
 * and Covers measure the result through its points and indices, so the tests do not depend on how
 * the shape is cut up. One test compares the area with the amount for many settings; the others
 * probe single points to pin down origin and direction.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ImageFill.h"

using namespace eng;

namespace {

// Twice the signed area of the triangle, positive when a, b, c run counter-clockwise with y up.
// (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float Area(const FillShape& s) {
    float area = 0;
    // Takes each triangle's size without its sign, so the winding does not matter. Triangles that
    // overlap would count twice and show up as too large an area.
    for (size_t i = 0; i + 2 < s.indices.size(); i += 3)
        area += std::fabs(Cross(s.points[s.indices[i]], s.points[s.indices[i + 1]],
                                s.points[s.indices[i + 2]])) /
                2;
    return area;
}

bool Covers(const FillShape& s, Vec2 p) {
    for (size_t i = 0; i < s.indices.size(); i += 3) {
        Vec2 a = s.points[s.indices[i]], b = s.points[s.indices[i + 1]],
             c = s.points[s.indices[i + 2]];
        float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
        // A point is outside a triangle when it lies left of one side and right of another. A zero
        // means on the line and counts for neither, so points on an edge are covered.
        bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

TEST(Fill, CoveredAreaFollowsTheAmount) {
    const FillMethod methods[] = {FillMethod::Horizontal, FillMethod::Vertical,
                                  FillMethod::Radial360};
    for (FillMethod m : methods)
        for (int origin = 0; origin < (m == FillMethod::Radial360 ? 4 : 2); ++origin)
            for (bool cw : {true, false})
                for (float amount :
                     {0.0f, 0.05f, 0.125f, 0.2f, 0.37f, 0.5f, 0.66f, 0.875f, 0.99f, 1.0f}) {
                    FillShape s = FillGeometry(m, origin, cw, amount);
                    std::string what = "method " + std::to_string(static_cast<int>(m)) +
                                       " origin " + std::to_string(origin) + " amount " +
                                       std::to_string(amount);
                    // Radial fills sweep by angle, which on a square is within about 1.2 % of
                    // the area; the straight fills are exact.
                    float tolerance = m == FillMethod::Radial360 ? 0.012f : 1e-5f;
                    // The whole square has area 1, so the area should equal the amount. At 0.05 a
                    // radial fill has turned 18 degrees and covers 0.125 * tan 18, about 0.041,
                    // which is within the tolerance.
                    EXPECT_NEAR(Area(s), amount, tolerance) << what;
                    for (const Vec2& p : s.points) {
                        EXPECT_GE(p.x, -1e-5f) << what;
                        EXPECT_LE(p.x, 1 + 1e-5f) << what;
                        EXPECT_GE(p.y, -1e-5f) << what;
                        EXPECT_LE(p.y, 1 + 1e-5f) << what;
                    }
                }
    // Amounts outside 0 to 1 are clamped: 1.7 fills the square once, and -0.2 gives no triangles.
    EXPECT_NEAR(Area(FillGeometry(FillMethod::Horizontal, 0, true, 1.7f)), 1, 1e-6f);
    EXPECT_TRUE(FillGeometry(FillMethod::Radial360, 0, true, -0.2f).indices.empty());
}

TEST(Fill, RadialSweepsFromItsOriginInItsDirection) {
    struct Case {
        int origin;
        bool clockwise;
        Vec2 covered, uncovered;  // a point of the first quarter, and its mirror image
    };
    // After a quarter turn (y up): clockwise from the bottom covers the bottom-left
    // quadrant, as a clock hand moves from six to nine.
    const Case cases[] = {
        {0, true, {0.3f, 0.2f}, {0.7f, 0.2f}}, {0, false, {0.7f, 0.2f}, {0.3f, 0.2f}},
        {1, true, {0.8f, 0.3f}, {0.8f, 0.7f}}, {1, false, {0.8f, 0.7f}, {0.8f, 0.3f}},
        {2, true, {0.7f, 0.8f}, {0.3f, 0.8f}}, {2, false, {0.3f, 0.8f}, {0.7f, 0.8f}},
        {3, true, {0.2f, 0.7f}, {0.2f, 0.3f}}, {3, false, {0.2f, 0.3f}, {0.2f, 0.7f}},
    };
    for (const Case& c : cases) {
        // The origins 0, 1, 2, 3 are bottom, right, top and left. From the right, a clockwise
        // quarter covers the bottom-right quadrant, so (0.8, 0.3) is in and (0.8, 0.7) is out.
        FillShape s = FillGeometry(FillMethod::Radial360, c.origin, c.clockwise, 0.25f);
        EXPECT_TRUE(Covers(s, c.covered)) << c.origin << " " << c.clockwise;
        EXPECT_FALSE(Covers(s, c.uncovered)) << c.origin << " " << c.clockwise;
    }
    // Three quarters clockwise from the top leave only the top-left quadrant open.
    FillShape s = FillGeometry(FillMethod::Radial360, 2, true, 0.75f);
    EXPECT_TRUE(Covers(s, {0.3f, 0.2f}));
    EXPECT_TRUE(Covers(s, {0.8f, 0.8f}));
    EXPECT_FALSE(Covers(s, {0.2f, 0.8f}));
}

TEST(Fill, StraightFillsKeepTheirOriginSide) {
    EXPECT_TRUE(Covers(FillGeometry(FillMethod::Horizontal, 0, true, 0.3f), {0.1f, 0.5f}));
    EXPECT_FALSE(Covers(FillGeometry(FillMethod::Horizontal, 0, true, 0.3f), {0.9f, 0.5f}));
    // Origin 1 fills from the far side: 0.3 from the right covers x from 0.7 to 1, which takes in
    // 0.9.
    EXPECT_TRUE(Covers(FillGeometry(FillMethod::Horizontal, 1, true, 0.3f), {0.9f, 0.5f}));
    EXPECT_TRUE(Covers(FillGeometry(FillMethod::Vertical, 0, true, 0.3f), {0.5f, 0.1f}));
    // For vertical fills origin 0 is the bottom and 1 the top, so the same low point is now left
    // open.
    EXPECT_FALSE(Covers(FillGeometry(FillMethod::Vertical, 1, true, 0.3f), {0.5f, 0.1f}));
}

}  // namespace
