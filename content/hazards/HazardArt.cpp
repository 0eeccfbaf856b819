/*
 * Draws the floor marks, web, spikes and beam of the hazards from vector shapes. The floor
 * pictures turn a Reach constant of web or spikeTrap into pixels, size a square canvas round it
 * and hand a paint function to Painted, so changing the reach resizes both a mark and the hazard
 * that follows it. Each of these four keeps its sprite in a function static. BeamBody takes its
 * colour and height from the caller and keeps nothing. On the canvas y grows downwards, while
 * sprite pivots are measured from the bottom.
 */
#include "content/hazards/HazardArt.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/render/PixelCanvas.h"
#include "game/hazards/spikeTrap.h"
#include "game/hazards/web.h"

namespace content::hazardart {

namespace {

using eng::Color;
using eng::Gradient;
using eng::Paint;
using eng::Shape;
using eng::Vec2;

// Used both to turn reach into pixels and as the sprite's scale, so it cancels out: raising it
// sharpens the picture without changing its world size. Stroke widths and margins are plain pixels
// and would look thinner.
constexpr float kMarkPixelsPerUnit = 64;
const Color kWarningRed = Color::RGB(0xff3b3b);
const Color kAmber = Color::RGB(0xffb020);

// The marks are painted when first shown, not when the game starts.
eng::SpriteRef Painted(int width, int height, std::function<void(eng::PixelCanvas&)> paint,
                       const char* name, Vec2 pivot = {0.5f, 0.5f}) {
    return eng::MakePaintedSprite(width, height, std::move(paint), kMarkPixelsPerUnit, pivot, name);
}

// With y pointing down, growing angles turn clockwise on the screen: 0 is right, 90 is down.
Vec2 Polar(Vec2 centre, float radius, float deg) {
    float a = deg * eng::kDeg2Rad;
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

// A dashed ring at the reach, a faint fill inside it and an exclamation mark at its heart.
void WarningMark(eng::PixelCanvas& c, Vec2 o, float r, Color rim, float dashes) {
    c.Fill(Shape::Circle(o, r),
           Paint::Radial(o, r, Gradient(rim.withAlpha(0.08f), rim.withAlpha(0.32f))));
    // Pass a whole number, since the loop drops a fraction and would leave one wide gap. With 20
    // dashes a step is 18 degrees: 10.8 drawn, 7.2 empty.
    float step = 360.0f / dashes;
    for (int i = 0; i < static_cast<int>(dashes); ++i) {
        float a = i * step;
        // Stroked 5 wide at r - 3, the ring ends at r - 0.5, just inside the reach.
        c.Fill(Shape::Arc(o, r - 3, a, a + step * 0.6f, 5), rim);
    }
    // The stroke spans 0.6h above the centre to 0.22h below it; the dot starts at 0.33h, which
    // leaves a gap between them.
    float h = std::min(r * 0.55f, 46.0f);
    c.Fill(Shape::RoundedRect({o.x - h * 0.13f, o.y - h * 0.6f}, {h * 0.26f, h * 0.82f}, h * 0.13f),
           rim);
    c.Fill(Shape::Circle({o.x, o.y + h * 0.48f}, h * 0.15f), rim);
}

}  // namespace

eng::SpriteRef WebWarning() {
    static const eng::SpriteRef sprite = [] {
        float r = web::Reach * kMarkPixelsPerUnit;
        // Four spare pixels on each side keep the rim and its soft edge off the canvas border.
        int size = static_cast<int>(std::ceil(2 * r + 8));
        // Captured by value, because painting happens after this initialiser has returned.
        auto paint = [r, size](eng::PixelCanvas& c) {
            WarningMark(c, {size * 0.5f, size * 0.5f}, r, kWarningRed, 14);
        };
        return Painted(size, size, paint, "webwarning");
    }();
    return sprite;
}

eng::SpriteRef SpikeWarning() {
    static const eng::SpriteRef sprite = [] {
        float r = spikeTrap::Reach * kMarkPixelsPerUnit;
        int size = static_cast<int>(std::ceil(2 * r + 8));
        auto paint = [r, size](eng::PixelCanvas& c) {
            Vec2 o{size * 0.5f, size * 0.5f};
            WarningMark(c, o, r, kAmber, 20);
            // Cracks where the spikes will break through.
            for (int i = 0; i < 7; ++i) {
                // Seven steps of 51 degrees make 357, nearly a full turn. The cracks start at
                // 0.35r, just outside the exclamation mark, which reaches at most 0.63 x 0.55r.
                float a = i * 51.0f + 10;
                Vec2 from = Polar(o, r * 0.35f, a), mid = Polar(o, r * 0.6f, a + 9),
                     to = Polar(o, r * 0.82f, a - 4);
                c.Fill(Shape::Polyline({from, mid, to}, 3), Color::RGB(0x3a1a08, 0.8f));
            }
        };
        return Painted(size, size, paint, "spikewarning");
    }();
    return sprite;
}

eng::SpriteRef Web() {
    static const eng::SpriteRef sprite = [] {
        float r = web::Reach * kMarkPixelsPerUnit;
        int size = static_cast<int>(std::ceil(2 * r + 8));
        auto paint = [r, size](eng::PixelCanvas& c) {
            Vec2 o{size * 0.5f, size * 0.5f};
            c.Fill(Shape::Circle(o, r), Color::RGB(0xd8e4ff, 0.12f));
            const int spokes = 10;
            Color silk = Color::RGB(0xf4f7ff, 0.95f);
            Color shade = Color::RGB(0x30384a, 0.55f);
            for (int i = 0; i < spokes; ++i) {
                Vec2 tip = Polar(o, r, i * 36.0f + 7);
                c.Fill(Shape::Segment({o.x + 1.5f, o.y + 2}, {tip.x + 1.5f, tip.y + 2}, 3.5f),
                       shade);
                c.Fill(Shape::Segment(o, tip, 2.5f), silk);
            }
            for (float f : {0.22f, 0.42f, 0.62f, 0.82f, 0.98f}) {
                std::vector<Vec2> ring;
                // The same angles as the spokes, so that every corner of a ring sits on a thread;
                // change both together.
                for (int i = 0; i < spokes; ++i) ring.push_back(Polar(o, r * f, i * 36.0f + 7));
                c.Fill(Shape::Polyline(ring, 3.2f, true), shade);
                c.Fill(Shape::Polyline(ring, 2.2f, true), silk);
            }
            // Covers the knot of overlapping shades where the spokes meet.
            c.Fill(Shape::Circle(o, 5), silk);
        };
        return Painted(size, size, paint, "web");
    }();
    return sprite;
}

eng::SpriteRef Spikes() {
    static const eng::SpriteRef sprite = [] {
        float r = spikeTrap::Reach * kMarkPixelsPerUnit;
        int size = static_cast<int>(std::ceil(2 * r + 8));
        // Taller than wide: the spikes rise above the circle they stand in.
        int height = size + static_cast<int>(r * 0.5f);
        auto paint = [r, size, height](eng::PixelCanvas& c) {
            Vec2 o{size * 0.5f, height - size * 0.5f};
            c.Fill(Shape::Circle(o, r * 0.96f), Color::RGB(0x2a1208, 0.55f));
            Gradient steel(Color::RGB(0xf2f6fa), Color::RGB(0x5c6878));
            // Back rows first, so the front spikes stand over them.
            struct Spike {
                float x, y, s;
            };
            std::vector<Spike> spikes;
            for (int row = 0; row < 5; ++row) {
                float y = -0.8f + row * 0.4f;
                // Rows hold 5, 4, 6, 4 and 5 places, so neighbouring rows are staggered.
                int n = 3 + (row % 2 == 0 ? 2 : 1) + (row == 2 ? 1 : 0);
                for (int i = 0; i < n; ++i) {
                    float x = -0.8f + 1.6f * (i + 0.5f) / n;
                    // Drops places too near the rim. In the first row y is -0.8, so x = 0.64 gives
                    // 1.05 and goes, while 0.32 gives 0.74 and stays; 20 spikes remain in all.
                    if (x * x + y * y > 0.8f) continue;
                    spikes.push_back({x, y, 1.0f - 0.12f * std::fabs(y)});
                }
            }
            for (const Spike& s : spikes) {
                // Depth is squeezed to 0.8, as if seen at a slant. The farthest tips end about
                // 1.14r above the centre, within the extra height.
                Vec2 base{o.x + s.x * r, o.y + s.y * r * 0.8f};
                float w = r * 0.16f * s.s, h = r * 0.55f * s.s;
                Vec2 tip{base.x, base.y - h};
                c.Fill(Shape::Ellipse({base.x, base.y + 2}, {w * 1.1f, w * 0.35f}),
                       Color(0, 0, 0, 0.45f));
                c.Fill(Shape::Polygon({{base.x - w, base.y}, tip, {base.x + w, base.y}}),
                       Paint::Linear({base.x - w, 0}, {base.x + w, 0}, steel));
                // At 0.3 of the way down the steel is 0.3w to each side, so the red tip at 0.25w
                // stays inside it.
                c.Fill(Shape::Polygon({{base.x - w * 0.25f, tip.y + h * 0.3f},
                                       tip,
                                       {base.x + w * 0.25f, tip.y + h * 0.3f}}),
                       kWarningRed);
            }
        };
        // The pivot is the circle's centre, not the picture's, so the spikes line up with their
        // mark and grow out of it when scaled in y. For r = 64 the size is 136, the height 168 and
        // the pivot 0.405.
        return Painted(size, height, paint, "spikes",
                       {0.5f, (size * 0.5f) / static_cast<float>(height)});
    }();
    return sprite;
}

eng::SpriteRef BeamBody(Color glow, float height) {
    constexpr float kPixelsPerUnit = 32;
    // Rounded up to whole pixels: a height of 0.6 gives 19.2, so 20 pixels, or 0.625 units.
    int h = static_cast<int>(std::ceil(height * kPixelsPerUnit));
    return eng::MakePaintedSprite(
        static_cast<int>(kPixelsPerUnit), h,
        [=](eng::PixelCanvas& c) {
            float mid = h * 0.5f;
            // Two mirrored halves fade in from the edges and meet in white, so no seam shows. At
            // 20 pixels the white runs from 7.2 to 12.8. Nothing varies along x, so the beam can
            // be stretched to any length.
            c.Fill(Shape::Rect({0, 0}, {kPixelsPerUnit, static_cast<float>(h)}),
                   Paint::Linear({0, 0}, {0, mid},
                                 Gradient({{0, glow.withAlpha(0)},
                                           {0.55f, glow.withAlpha(0.75f)},
                                           {0.72f, Color::RGB(0xffffff)},
                                           {1, Color::RGB(0xffffff)}})));
            c.Fill(Shape::Rect({0, mid}, {kPixelsPerUnit, static_cast<float>(h) - mid}),
                   Paint::Linear({0, static_cast<float>(h)}, {0, mid},
                                 Gradient({{0, glow.withAlpha(0)},
                                           {0.55f, glow.withAlpha(0.75f)},
                                           {0.72f, Color::RGB(0xffffff)},
                                           {1, Color::RGB(0xffffff)}})));
        },
        kPixelsPerUnit, {0, 0.5f}, "beam");
}

}  // namespace content::hazardart
