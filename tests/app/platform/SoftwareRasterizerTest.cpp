/*
 * Draws small lists of triangles into an 80x60 image and checks the pixels against values worked
 * out here by separate arithmetic. A test usually starts from BlueList, adds shapes through Tri,
 * Quad or DrawList::Triangles, and passes the list to Render, which uses a new rasterizer and
 * image each time, so no picture depends on an earlier one. Coverage is mostly compared exactly,
 * while blended and sampled colours go through Near with a small tolerance. Positions are in
 * pixels with y growing downwards, and the centre of pixel (x, y) is at (x + 0.5, y + 0.5).
 */
#include "app/platform/SoftwareRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

using eng::Color;
using eng::DrawList;
using eng::Vertex;

constexpr int kW = 80, kH = 60;
// Pixels hold red in the lowest byte and alpha in the highest, so this is alpha 255, blue 255. It
// must stay equal to the clear colour set in BlueList.
constexpr uint32_t kBlue = 0xffff0000u;  // the clear colour, opaque blue

// Channels run from 0 to 255 but are ints, so that Near can subtract them without wrapping round.
struct Rgba {
    int r, g, b, a;
};

// Shifts bind tighter than the mask, so each byte is moved down first: 0xff3264c8 gives (200, 100,
// 50, 255).
Rgba Unpack(uint32_t p) {
    return {static_cast<int>(p & 255), static_cast<int>(p >> 8 & 255),
            static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 24)};
}

uint32_t At(const eng::Image32& img, int x, int y) {
    // at() throws if the index is past the end, which also catches an image whose pixels were
    // never filled in.
    return img.pixels.at(static_cast<size_t>(y) * img.width + x);
}

::testing::AssertionResult Near(uint32_t got, Rgba want, int tolerance) {
    // Each channel, alpha included, has its own tolerance, and 0 asks for an exact match.
    // Returning an AssertionResult lets a failure print both colours.
    Rgba g = Unpack(got);
    if (std::abs(g.r - want.r) <= tolerance && std::abs(g.g - want.g) <= tolerance &&
        std::abs(g.b - want.b) <= tolerance && std::abs(g.a - want.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << g.r << "," << g.g << "," << g.b << "," << g.a << "), want (" << want.r
           << "," << want.g << "," << want.b << "," << want.a << ")";
}

Vertex V(float x, float y, Rgba c = {255, 255, 255, 255}, float u = 0, float v = 0) {
    return {x,
            y,
            static_cast<uint8_t>(c.r),
            static_cast<uint8_t>(c.g),
            static_cast<uint8_t>(c.b),
            static_cast<uint8_t>(c.a),
            u,
            v};
}

DrawList BlueList() {
    DrawList list;
    list.width = kW;
    list.height = kH;
    list.clearColor = Color{0, 0, 1, 1};
    return list;
}

void Tri(DrawList& list, eng::TextureId tex, Vertex a, Vertex b, Vertex c) {
    // Indices count from 0 within the vertices of the same call, so repeated calls on one list
    // need no offset.
    list.Triangles(tex, {a, b, c}, {0, 1, 2});
}

// Corners top-left, top-right, bottom-right, bottom-left; two triangles sharing 0-2.
void Quad(DrawList& list, eng::TextureId tex, const Vertex (&q)[4]) {
    list.Triangles(tex, {q[0], q[1], q[2], q[3]}, {0, 1, 2, 0, 2, 3});
}

eng::Image32 Render(const DrawList& list) {
    app::SoftwareRasterizer rasterizer;
    // Only the size is set here; the pixels are left for Draw to provide.
    eng::Image32 img;
    img.width = kW;
    img.height = kH;
    rasterizer.Draw(list, img);
    return img;
}

eng::TextureId MakeTexture(int w, int h, std::vector<uint32_t> pixels) {
    return eng::Textures::Create(eng::Image32{w, h, std::move(pixels)}, "test");
}

struct RectCase {
    const char* name;
    float x0, y0, x1, y1;
    int px0, py0, px1, py1;  // the pixels covered, inclusive
};

// A pixel is covered when its centre is inside, and a centre right on an edge counts for the top
// and left edges only. From 3.2 to 7.6 the centres 3.5 to 7.5 are inside, so columns 3 to 7 are
// drawn; from 4.7 to 9.4 row 4 is missed, as 4.5 lies above the edge.
TEST(SoftwareRasterizer, QuadCoversExactlyThePixelsWhoseCentresItContains) {
    const RectCase cases[] = {
        {"on pixel corners", 10, 10, 20, 15, 10, 10, 19, 14},
        {"edges through pixel centres: top and left in, bottom and right out", 10.5f, 10.5f, 20.5f,
         20.5f, 10, 10, 19, 19},
        {"fractional", 3.2f, 4.7f, 7.6f, 9.4f, 3, 5, 7, 8},
        {"hanging off the top left", -5, -5, 3, 2, 0, 0, 2, 1},
        {"hanging off the bottom right", 75, 55, 90, 70, 75, 55, 79, 59},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool reversed : {false, true}) {
            DrawList list = BlueList();
            Vertex q[4] = {V(c.x0, c.y0, {255, 0, 0, 255}), V(c.x1, c.y0, {255, 0, 0, 255}),
                           V(c.x1, c.y1, {255, 0, 0, 255}), V(c.x0, c.y1, {255, 0, 0, 255})};
            // Swapping corners 1 and 3 turns both triangles the other way round and keeps the
            // diagonal 0-2, so the covered pixels must not change.
            if (reversed) std::swap(q[1], q[3]);
            Quad(list, 0, q);
            eng::Image32 img = Render(list);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    // The whole image is walked, not just the rectangle, so a pixel spilled
                    // outside fails as surely as a hole inside.
                    bool in = x >= c.px0 && x <= c.px1 && y >= c.py0 && y <= c.py1;
                    ASSERT_EQ(At(img, x, y), in ? 0xff0000ffu : kBlue)
                        << x << "," << y << (reversed ? " reversed" : "");
                }
        }
    }
}

// Half-white triangles over the blue clear: a pixel drawn once is (128, 128, 255), twice
// (191, 191, 255), never is blue.
TEST(SoftwareRasterizer, TrianglesSharingEdgesCoverEachPixelOnce) {
    // The colour has to be see-through: an opaque one would look the same drawn once or twice and
    // hide an overlap.
    const Rgba half{255, 255, 255, 128};
    const Rgba once{128, 128, 255, 255};
    {
        SCOPED_TRACE("a quad whose diagonal runs through pixel centres");
        DrawList list = BlueList();
        // The diagonal passes through the centres of pixels (10, 10), (11, 11) and so on. Each
        // lies on an edge of both triangles, and just one of them may draw it.
        Quad(list, 0,
             {V(10.5f, 10.5f, half), V(30.5f, 10.5f, half), V(30.5f, 30.5f, half),
              V(10.5f, 30.5f, half)});
        eng::Image32 img = Render(list);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                bool in = x >= 10 && x < 30 && y >= 10 && y < 30;
                ASSERT_TRUE(in ? Near(At(img, x, y), once, 0) : At(img, x, y) == kBlue)
                    << x << "," << y;
            }
    }
    {
        SCOPED_TRACE("a fan of both windings about an off-grid centre");
        DrawList list = BlueList();
        const float cx = 40.3f, cy = 30.7f, radius = 25;
        const int n = 13;
        auto rim = [&](int i) {
            float a = 0.37f + i * 2 * eng::kPi / n;
            return V(cx + radius * std::cos(a), cy + radius * std::sin(a), half);
        };
        // Odd slices wind one way and even ones the other. With 13 slices the last and the first
        // are both even, so the spokes cover neighbours of opposite and of equal winding.
        for (int i = 0; i < n; ++i) {
            if (i % 2)
                Tri(list, 0, V(cx, cy, half), rim(i), rim((i + 1) % n));
            else
                Tri(list, 0, V(cx, cy, half), rim((i + 1) % n), rim(i));
        }
        eng::Image32 img = Render(list);
        // The inscribed circle of the 13-gon is r cos(pi/13) = 24.3.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                uint32_t p = At(img, x, y);
                // Within 24 the pixel is surely inside the polygon and beyond 25 surely outside.
                // In the thin ring between, either result passes, but a pixel drawn twice still
                // fails.
                if (d < 24)
                    ASSERT_TRUE(Near(p, once, 0)) << x << "," << y;
                else if (d > radius)
                    ASSERT_EQ(p, kBlue) << x << "," << y;
                else
                    ASSERT_TRUE(p == kBlue || Near(p, once, 0)) << x << "," << y;
            }
    }
}

TEST(SoftwareRasterizer, RotatedTexturedQuadPartlyOffScreenShowsEachQuadrant) {
    // 16x16 texels: red, green / blue, yellow quadrants (top row first).
    const uint32_t colours[4] = {0xff0000ffu, 0xff00ff00u, 0xffff0000u, 0xff00ffffu};
    std::vector<uint32_t> texels(16 * 16);
    // Integer division picks the quadrant: texel (9, 3) gives 0 * 2 + 1, green, and texel (3, 9)
    // gives 1 * 2 + 0, blue.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) texels[y * 16 + x] = colours[(y / 8) * 2 + x / 8];
    eng::TextureId tex = MakeTexture(16, 16, texels);

    // A 48-pixel square turned by 30 degrees about (12, 20): its left and top corners are
    // off-screen.
    const float cx = 12, cy = 20, half = 24, angle = 30 * eng::kDeg2Rad;
    const float ca = std::cos(angle), sa = std::sin(angle);
    // s and t serve both as the place on the square and as texture coordinates. corner(0, 0) lands
    // near (3.2, -12.8), above the screen, and corner(0, 1) near (-20.8, 28.8), left of it.
    auto corner = [&](float s, float t) {  // s, t in 0..1 across the square
        float lx = (s - 0.5f) * 2 * half, ly = (t - 0.5f) * 2 * half;
        return V(cx + lx * ca - ly * sa, cy + lx * sa + ly * ca, {255, 255, 255, 255}, s, t);
    };
    DrawList list = BlueList();
    // The clear is black here because the texture has a blue quadrant that could not be told from
    // the usual background.
    list.clearColor = Color{0, 0, 0, 1};
    Quad(list, tex, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    eng::Image32 img = Render(list);

    const Rgba want[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    int checked[4] = {0, 0, 0, 0};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Back to the square's own coordinates, in pixels from its centre.
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // This is the corner rotation undone, the same angle with the sine's signs swapped.
            float lx = dx * ca + dy * sa, ly = -dx * sa + dy * ca;
            // The larger of the two distances is constant along a square's outline: 24 is the
            // edge, less is inside.
            float edge = std::fmax(std::fabs(lx), std::fabs(ly));
            uint32_t p = At(img, x, y);
            if (edge > half + 1) {
                // Pixels near the outline or the quadrant borders are left unchecked. A texel is
                // 48 / 16 = 3 pixels wide, so blending reaches about 1.5 pixels past a border, and
                // the margin of 4 keeps clear of it.
                ASSERT_EQ(p, 0xff000000u) << x << "," << y;
            } else if (edge < half - 2 && std::fabs(lx) > 4 && std::fabs(ly) > 4) {
                int q = (ly > 0) * 2 + (lx > 0);
                ASSERT_TRUE(Near(p, want[q], 1)) << x << "," << y << " quadrant " << q;
                ++checked[q];
            }
        }
    // Without these counts the test would pass even if a quadrant were off-screen and never
    // compared.
    for (int q = 0; q < 4; ++q) EXPECT_GT(checked[q], 20) << "quadrant " << q;
}

TEST(SoftwareRasterizer, VertexColourInterpolatesAndModulatesTheTexel) {
    {
        SCOPED_TRACE("red, green and blue corners meet at a third each in the middle");
        DrawList list = BlueList();
        list.clearColor = Color{0, 0, 0, 1};
        // Corners on pixel centres, so the centroid is the centre of pixel (20, 20).
        Tri(list, 0, V(0.5f, 0.5f, {255, 0, 0, 255}), V(60.5f, 0.5f, {0, 255, 0, 255}),
            V(0.5f, 60.5f, {0, 0, 255, 255}));
        eng::Image32 img = Render(list);
        EXPECT_TRUE(Near(At(img, 20, 20), {85, 85, 85, 255}, 1));
        EXPECT_TRUE(Near(At(img, 0, 0), {255, 0, 0, 255}, 0));
        // The centre of pixel 30 is halfway along the top edge, so red and green are each 127.5
        // before rounding.
        EXPECT_TRUE(Near(At(img, 30, 0), {128, 128, 0, 255}, 1));
        // The centre of row 59 is 59/60 of the way down to the blue corner, which leaves 255 / 60
        // = 4.25 of red and 250.75 of blue.
        EXPECT_TRUE(Near(At(img, 0, 59), {4, 0, 251, 255}, 1));
    }
    {
        SCOPED_TRACE("texel (200, 100, 50) times vertex (0.5, 1, 0.2)");
        // All four texels are alike, so where the sample falls cannot matter and only the
        // multiplication is tested.
        eng::TextureId tex = MakeTexture(2, 2, std::vector<uint32_t>(4, 0xff3264c8u));
        DrawList list = BlueList();
        // As fractions of 255 the tint is about (0.502, 1, 0.2), so the result is 100.4, 100 and
        // 10.
        const Rgba tint{128, 255, 51, 255};
        Quad(list, tex,
             {V(0, 0, tint, 0, 0), V(kW, 0, tint, 1, 0), V(kW, kH, tint, 1, 1),
              V(0, kH, tint, 0, 1)});
        eng::Image32 img = Render(list);
        EXPECT_TRUE(Near(At(img, 40, 30), {100, 100, 10, 255}, 1));
    }
}

TEST(SoftwareRasterizer, SamplesBilinearlyBetweenTexelsAndClampsAtTheEdges) {
    struct Case {
        const char* name;
        float u0, u1;
    };
    eng::TextureId tex = MakeTexture(2, 1, {0xff000000u, 0xffffffffu});  // black, white
    for (Case c : {Case{"u 0..1", 0, 1}, Case{"u -1..2, clamped to the edge texels", -1, 2}}) {
        SCOPED_TRACE(c.name);
        DrawList list = BlueList();
        Quad(list, tex,
             {V(0, 0, {255, 255, 255, 255}, c.u0, 0), V(kW, 0, {255, 255, 255, 255}, c.u1, 0),
              V(kW, 4, {255, 255, 255, 255}, c.u1, 1), V(0, 4, {255, 255, 255, 255}, c.u0, 1)});
        eng::Image32 img = Render(list);
        for (int x = 0; x < kW; ++x) {
            float u = c.u0 + (c.u1 - c.u0) * (x + 0.5f) / kW;
            // The texel centres are at u = 0.25 and 0.75, where u * 2 - 0.5 is 0 and 1; beyond
            // them the clamp holds the edge texel. For x = 40 with u 0..1, u is 0.50625, the
            // weight 0.5125 and the grey 131.
            int grey = static_cast<int>(std::lround(std::clamp(u * 2 - 0.5f, 0.0f, 1.0f) * 255));
            ASSERT_TRUE(Near(At(img, x, 2), {grey, grey, grey, 255}, 1)) << x;
        }
    }
    {
        SCOPED_TRACE("a transparent texel takes its neighbour's colour, not black");
        eng::TextureId rim = MakeTexture(2, 1, {0xffffffffu, 0x00000000u});
        DrawList list = BlueList();
        Quad(list, rim,
             {V(0, 0, {255, 255, 255, 255}, 0, 0), V(kW, 0, {255, 255, 255, 255}, 1, 0),
              V(kW, 4, {255, 255, 255, 255}, 1, 1), V(0, 4, {255, 255, 255, 255}, 0, 1)});
        eng::Image32 img = Render(list);
        // White whose alpha fades over blue; a black fringe would give 255 (1 - f)^2.
        for (int x = 0; x < kW; ++x) {
            // f is the share of the transparent texel, so alpha is 1 - f. At x = 40, f is 0.5125
            // and red and green should be 124; mixing in the hidden black would make them about
            // 61. Blue stays 255, as both layers have it in full.
            float f = std::clamp((x + 0.5f) / kW * 2 - 0.5f, 0.0f, 1.0f);
            int white = static_cast<int>(std::lround((1 - f) * 255));
            ASSERT_TRUE(Near(At(img, x, 2), {white, white, 255, 255}, 1)) << x;
        }
    }
}

TEST(SoftwareRasterizer, TrianglesWithFarAwayCornersStillDrawTheirOnScreenPart) {
    // Multiplying two such coordinates gives 1e60, far past the largest float of about 3.4e38, so
    // edge arithmetic done in float would turn infinite.
    const float big = 1e30f;
    {
        SCOPED_TRACE("a huge triangle covers every pixel once");
        DrawList list = BlueList();
        const Rgba half{255, 255, 255, 128};
        Tri(list, 0, V(-big, -big, half), V(big, -big, half), V(0, big, half));
        eng::Image32 img = Render(list);
        for (uint32_t p : img.pixels) ASSERT_TRUE(Near(p, {128, 128, 255, 255}, 0));
    }
    {
        SCOPED_TRACE("its edge along the diagonal y = x stays straight");
        DrawList list = BlueList();
        // Floats near 1e9 are 64 apart, so an edge cut to the screen with float precision could
        // miss the diagonal by many pixels. The third corner is at the lower left, so the pixels
        // with y > x are the covered ones.
        Tri(list, 0, V(-1e9f, -1e9f, {255, 0, 0, 255}), V(1e9f, 1e9f, {255, 0, 0, 255}),
            V(-1e9f, 1e9f, {255, 0, 0, 255}));
        eng::Image32 img = Render(list);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if (x == y) continue;  // centres on the edge itself
                ASSERT_EQ(At(img, x, y), y > x ? 0xff0000ffu : kBlue) << x << "," << y;
            }
    }
}

TEST(SoftwareRasterizer, TrianglesThatCoverNoPixelCentreDrawNothing) {
    // Ordered comparisons with NaN are false, so a plain test for being out of range lets it
    // through; infinity minus infinity gives NaN as well.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    const std::vector<int> tri{0, 1, 2};
    const Case cases[] = {
        {"left of the target", {V(-30, 10), V(-1, 10), V(-15, 40)}, tri},
        {"right of the target", {V(80, 10), V(120, 10), V(100, 40)}, tri},
        {"above the target", {V(10, -30), V(50, -30), V(30, -0.6f)}, tri},
        {"below the target", {V(10, 60), V(50, 60), V(30, 90)}, tri},
        {"collinear", {V(10, 10), V(30, 30), V(50, 50)}, tri},
        {"one point", {V(20.5f, 20.5f), V(20.5f, 20.5f), V(20.5f, 20.5f)}, tri},
        {"inside a pixel, off its centre",
         {V(10.1f, 10.1f), V(10.4f, 10.1f), V(10.1f, 10.4f)},
         tri},
        {"NaN corner", {V(10, 10), V(nan, 50), V(10, 50)}, tri},
        {"NaN texture coordinate",
         {V(10, 10), V(50, 50, {255, 255, 255, 255}, nan), V(10, 50)},
         tri},
        {"infinite corner", {V(10, 10), V(inf, 50), V(10, 50)}, tri},
        {"index past the end", {V(10, 10), V(50, 50), V(10, 50)}, {0, 1, 3}},
        {"negative index", {V(10, 10), V(50, 50), V(10, 50)}, {0, -1, 2}},
        {"fewer than three indices", {V(10, 10), V(50, 50), V(10, 50)}, {0, 1}},
    };
    for (const Case& c : cases) {
        DrawList list = BlueList();
        // Triangles is called directly because Tri and Quad write their own valid indices and
        // could not pass the malformed ones. The vertices are white, so a single stray pixel would
        // show against the blue.
        list.Triangles(0, c.vertices, c.indices);
        eng::Image32 img = Render(list);
        for (uint32_t p : img.pixels) ASSERT_EQ(p, kBlue) << c.name;
    }
}

}  // namespace
