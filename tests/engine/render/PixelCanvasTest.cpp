/*
 * Paints shapes on small canvases and judges them by the pixels left behind: opaque inside, empty
 * outside, about half covered on the rim, and an alpha sum equal to the area. A table of shapes
 * goes through one parameterised test, while separate tests take partial cover, blending,
 * gradients, glow, shadow and clipping. Pixel (x, y) spans one unit from that corner, so its
 * centre lies at (x + 0.5, y + 0.5); many expected numbers rest on this.
 */
#include "engine/render/PixelCanvas.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <functional>
#include <string>

namespace {

using eng::Color;
using eng::Gradient;
using eng::Paint;
using eng::PixelCanvas;
using eng::Shape;
using eng::Vec2;

// With one opaque paint on an empty canvas this is the covered area in pixels, a half-covered rim
// pixel counting as one half.
float AlphaSum(const PixelCanvas& c) {
    float sum = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) sum += c.PixelAt(x, y).a;
    return sum;
}

// Pixel whose centre is the given canvas point minus half a pixel.
float AlphaAt(const PixelCanvas& c, Vec2 centre) {
    return c.PixelAt(static_cast<int>(std::floor(centre.x)), static_cast<int>(std::floor(centre.y)))
        .a;
}

// One row of the table. The draw function gets an empty 96 x 96 canvas and must use kPaint, whose
// red and green the test looks for. Points in inside and outside are pixel indices, whereas rim
// holds exact centres such as 78.5.
struct ShapeCase {
    std::string name;
    std::function<void(PixelCanvas&)> draw;
    std::vector<Vec2> inside;
    std::vector<Vec2> outside;
    std::vector<Vec2> rim;  // pixel centres lying on the edge: about half covered
    float area;             // expected covered area in pixels, 0 to skip
};
// Tests and failures print the case by its name, not its bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class PixelCanvasShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PixelCanvasShapes, CoversInsideLeavesOutsideAndHalfCoversTheRim) {
    const ShapeCase& c = GetParam();
    PixelCanvas canvas(96, 96);
    c.draw(canvas);
    for (Vec2 p : c.inside) {
        Color px = canvas.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_NEAR(px.a, 1, 1e-3) << c.name << " inside " << p.x << "," << p.y;
        EXPECT_NEAR(px.r, 1, 1e-3) << c.name;
        EXPECT_NEAR(px.g, 0.5, 0.01) << c.name;
    }
    // Exactly zero, not nearly: the smoothing of an edge may not spill this far out.
    for (Vec2 p : c.outside)
        EXPECT_EQ(canvas.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)).a, 0)
            << c.name << " outside " << p.x << "," << p.y;
    for (Vec2 p : c.rim)
        EXPECT_NEAR(AlphaAt(canvas, p), 0.5, 0.15) << c.name << " rim " << p.x << "," << p.y;
    // One percent of slack takes up the error of smoothed edges; a case with area 0 is judged by
    // its points alone.
    if (c.area > 0) {
        EXPECT_NEAR(AlphaSum(canvas), c.area, c.area * 0.01) << c.name;
    }
}

// Opaque, so that a pixel's alpha is simply its coverage.
const Color kPaint{1, 0.5f, 0, 1};

// Edges half a pixel off the grid put pixel centres right on them.
std::vector<Vec2> Shifted(std::vector<Vec2> points) {
    for (Vec2& p : points) p += Vec2{0.5f, 0.5f};
    return points;
}

// Areas are worked out by geometry. The rounded rect loses (4 - pi) x 144 at its corners, and its
// rim point is the corner centre 22 less 12 / sqrt(2) = 8.485. The line is 56 x 10 plus two half
// discs of radius 5. A stroke of 6 on radius 30 reaches from 27 to 33; the half arc adds caps
// worth one disc of radius 3, 9 pi. With y down, angles 0 to 180 run through the lower half.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PixelCanvasShapes,
    ::testing::Values(
        ShapeCase{"circle",
                  [](PixelCanvas& c) { c.FillCircle({48.5f, 48.5f}, 30, kPaint); },
                  {{48, 48}, {48, 20}, {75, 48}},
                  {{48, 16}, {80, 48}, {70, 70}},
                  {{78.5f, 48.5f}, {48.5f, 18.5f}},
                  eng::kPi * 900},
        ShapeCase{"ellipse turned 90 degrees",
                  [](PixelCanvas& c) { c.FillEllipse({48.5f, 48.5f}, {40, 15}, kPaint, 90); },
                  {{48, 12}, {48, 84}, {36, 48}},
                  {{20, 48}, {70, 48}, {48, 4}},
                  {{48.5f, 8.5f}, {33.5f, 48.5f}, {63.5f, 48.5f}},
                  eng::kPi * 600},
        ShapeCase{"rect with fractional edges",
                  [](PixelCanvas& c) { c.FillRect({10.5f, 20}, {40, 30.5f}, kPaint); },
                  {{11, 20}, {49, 49}},
                  {{9, 30}, {51, 30}, {30, 19}, {30, 51}},
                  {{10.5f, 30.5f}, {50.5f, 30.5f}, {30.5f, 50.5f}},
                  40 * 30.5f},
        ShapeCase{"rounded rect",
                  [](PixelCanvas& c) { c.FillRoundedRect({10, 10}, {60, 40}, 12, kPaint); },
                  {{40, 30}, {11, 30}, {40, 11}},
                  {{10, 10}, {12, 12}, {69, 49}},
                  {{22 - 8.485f, 22 - 8.485f}},
                  60 * 40 - (4 - eng::kPi) * 144},
        ShapeCase{"concave polygon, clockwise",
                  [](PixelCanvas& c) {
                      // A bar of 70 x 20 with a leg of 20 x 50 under its right end. Points (30,
                      // 60) and (50, 50) lie in the notch, which a fill of the convex hull would
                      // cover.
                      c.FillPolygon(Shifted({{10, 10}, {80, 10}, {80, 80}, {60, 80}, {60, 30}, {10, 30}}),
                                    kPaint);
                  },
                  {{20, 20}, {70, 70}, {65, 25}},
                  {{30, 60}, {50, 50}, {85, 50}},
                  {{40.5f, 10.5f}, {60.5f, 50.5f}},
                  70 * 20 + 20 * 50},
        ShapeCase{"concave polygon, counter-clockwise",
                  [](PixelCanvas& c) {
                      // The same outline walked the other way: the fill may not depend on the
                      // winding.
                      c.FillPolygon(Shifted({{10, 30}, {60, 30}, {60, 80}, {80, 80}, {80, 10}, {10, 10}}),
                                    kPaint);
                  },
                  {{20, 20}, {70, 70}},
                  {{30, 60}, {50, 50}},
                  {{40.5f, 10.5f}},
                  70 * 20 + 20 * 50},
        ShapeCase{"line with round caps",
                  [](PixelCanvas& c) { c.StrokeLine({20.5f, 48.5f}, {76.5f, 48.5f}, 10, kPaint); },
                  {{20, 48}, {76, 48}, {48, 44}, {17, 48}},
                  {{48, 40}, {48, 56}, {12, 48}, {84, 48}},
                  {{48.5f, 43.5f}, {48.5f, 53.5f}, {15.5f, 48.5f}},
                  56 * 10 + eng::kPi * 25},
        ShapeCase{"ring",
                  [](PixelCanvas& c) { c.StrokeCircle({48.5f, 48.5f}, 30, 6, kPaint); },
                  {{48, 18}, {78, 48}},
                  {{48, 48}, {48, 10}, {60, 48}},
                  {{48.5f, 15.5f}, {48.5f, 21.5f}, {81.5f, 48.5f}},
                  eng::kPi * (33 * 33 - 27 * 27)},
        ShapeCase{"lower half arc",
                  [](PixelCanvas& c) { c.StrokeArc({48.5f, 48.5f}, 30, 0, 180, 6, kPaint); },
                  {{48, 78}, {76, 52}},
                  {{48, 18}, {48, 48}},
                  {{48.5f, 81.5f}, {18.5f, 45.5f}},
                  eng::kPi * (33 * 33 - 27 * 27) / 2 + eng::kPi * 9},
        ShapeCase{"crescent by subtraction",
                  [](PixelCanvas& c) {
                      // (48, 48) is in the first disc but only 12 from the second centre, within
                      // its radius of 26, so it is cut away. (22, 48) is 26 from the first centre
                      // and 38 from the second, so it stays.
                      c.Fill(Shape::Subtract(Shape::Circle({48, 48}, 30), Shape::Circle({60, 48}, 26)),
                             kPaint);
                  },
                  {{22, 48}, {40, 22}},
                  {{60, 48}, {48, 48}},
                  {},
                  0}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, and must differ within the
        // suite, so two case names that differ in punctuation alone would clash. The cast is there
        // because isalnum is undefined for negative char values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(PixelCanvas, RimPixelsGetTheAreaTheyCover) {
    PixelCanvas c(20, 4);
    // The rect runs from x = 2.25 to 12.75, so pixels 2 and 12 are each covered for 0.75 of their
    // width.
    c.FillRect({2.25f, 0}, {10.5f, 4}, Color{1, 1, 1, 1});
    EXPECT_NEAR(c.PixelAt(2, 1).a, 0.75f, 0.01f);
    EXPECT_NEAR(c.PixelAt(12, 1).a, 0.75f, 0.01f);
    EXPECT_EQ(c.PixelAt(1, 1).a, 0);
    EXPECT_EQ(c.PixelAt(13, 1).a, 0);
    EXPECT_NEAR(c.PixelAt(7, 1).a, 1, 1e-6);
}

TEST(PixelCanvas, BlendsOverWithStraightAlpha) {
    PixelCanvas c(4, 1);
    c.FillRect({0, 0}, {2, 1}, Color{0, 0, 1, 1});
    // Covers pixels 1 and 2: the first already blue, the second empty. Over blue, each colour
    // gives 0.5 and the alpha stays 1.
    c.FillRect({1, 0}, {2, 1}, Color{1, 0, 0, 0.5f});
    Color blueThenRed = c.PixelAt(1, 0);
    EXPECT_NEAR(blueThenRed.r, 0.5f, 0.01f);
    EXPECT_NEAR(blueThenRed.b, 0.5f, 0.01f);
    EXPECT_NEAR(blueThenRed.a, 1, 0.01f);
    // Over nothing, a half-transparent colour keeps its colour (no dark fringe).
    Color redAlone = c.PixelAt(2, 0);
    EXPECT_NEAR(redAlone.r, 1, 0.01f);
    EXPECT_NEAR(redAlone.b, 0, 0.01f);
    EXPECT_NEAR(redAlone.a, 0.5f, 0.01f);
    EXPECT_EQ(c.PixelAt(3, 0).a, 0);
}

TEST(PixelCanvas, LinearAndRadialGradients) {
    PixelCanvas linear(100, 2);
    linear.FillRect(
        {0, 0}, {100, 2},
        Paint::Linear({0, 0}, {100, 0}, Gradient(Color{0, 0, 0, 1}, Color{1, 1, 1, 1})));
    // Colour is taken at the pixel centre: pixel 0 sits at 0.5 / 100 = 0.005, pixel 49 at 0.495
    // and pixel 99 at 0.995.
    EXPECT_NEAR(linear.PixelAt(0, 0).r, 0.005f, 0.01f);
    EXPECT_NEAR(linear.PixelAt(49, 0).g, 0.495f, 0.01f);
    EXPECT_NEAR(linear.PixelAt(99, 1).b, 0.995f, 0.01f);

    PixelCanvas radial(64, 64);
    Gradient stops({{0, Color{1, 0, 0, 1}}, {0.5f, Color{0, 1, 0, 1}}, {1, Color{0, 0, 1, 1}}});
    radial.FillCircle({32, 32}, 30, Paint::Radial({32, 32}, 30, stops));
    // The middle sample lies about 15.5 of 30 from the centre, close to the green stop. The edge
    // sample lies 28.5 out, at 0.95, where blue is only just above 0.9; a pixel further in would
    // fall short.
    Color centre = radial.PixelAt(32, 32), middle = radial.PixelAt(32 + 15, 32),
          edge = radial.PixelAt(32, 32 - 29);
    EXPECT_GT(centre.r, 0.9f);
    EXPECT_GT(middle.g, 0.9f);
    EXPECT_GT(edge.b, 0.9f);
}

TEST(PixelCanvas, GlowFadesOutwardAndShadowIsOffsetAndSoft) {
    PixelCanvas glow(96, 96);
    glow.Glow(Shape::Circle({48, 48}, 10), 20, Color{1, 1, 0, 1});
    EXPECT_NEAR(glow.PixelAt(48, 48).a, 1, 1e-3);
    float previous = 1;
    // Centres run from 11.5 to 29.5 away, between the disc's rim at 10 and the glow's end at 10 +
    // 20 = 30, so each sample must be fainter than the last. Pixel 79 below is 31.5 away, past the
    // end.
    for (int x = 59; x < 79; x += 3) {
        float a = glow.PixelAt(x, 48).a;
        EXPECT_LT(a, previous) << x;
        previous = a;
    }
    EXPECT_EQ(glow.PixelAt(48 + 31, 48).a, 0);

    PixelCanvas shadow(96, 96);
    // The offset moves the disc's centre to (48, 48), where the shadow has its full alpha of 0.5.
    shadow.Shadow(Shape::Circle({40, 40}, 12), {8, 8}, 8, Color{0, 0, 0, 0.5f});
    EXPECT_NEAR(shadow.PixelAt(48, 48).a, 0.5f, 0.01f);
    EXPECT_EQ(shadow.PixelAt(28, 28).a, 0);
    // Near the moved rim the blur leaves about half of 0.5, hence bounds on both sides of 0.25.
    float rim = AlphaAt(shadow, {48.5f + 12, 48.5f});
    EXPECT_GT(rim, 0.15f);
    EXPECT_LT(rim, 0.35f);
}

TEST(PixelCanvas, ClipsShapesAtTheCanvasEdge) {
    PixelCanvas c(16, 16);
    // The disc reaches well past the far corner, about 23 away, so all 16 x 16 = 256 pixels are
    // opaque. The line then runs off both sides and changes colour but not alpha.
    c.FillCircle({0, 0}, 100, Color{1, 1, 1, 1});
    c.StrokeLine({-50, 8}, {50, 8}, 2, Color{1, 0, 0, 1});
    EXPECT_NEAR(AlphaSum(c), 256, 1e-3);
}

}  // namespace
