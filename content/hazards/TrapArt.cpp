// The pictures of the round traps and their banner. The traps are machines and a plant in
// steel, red and amber: nothing like the round, soft monsters.
#include <cmath>
#include <vector>

#include "content/hazards/HazardArt.h"
#include "engine/render/PixelCanvas.h"

namespace content::hazardart {

namespace {

using eng::Color;
using eng::Gradient;
using eng::Paint;
using eng::Shape;
using eng::Vec2;

// Sets the world size of most pictures here: 96 pixels make 1.2 world units. The caution line and
// the aim line use 32 pixels to a unit instead, the seed 60 and the banner's plate 100, so a pixel
// offset must be converted with its own picture's scale.
constexpr float kPixelsPerUnit = 80;
// The same red as BeamLook's default glow, which LaserTrapTemplate keeps, so the lens and caution
// line announce the beam in its own colour.
const Color kRed = Color::RGB(0xff2a55);
const Color kAmber = Color::RGB(0xffb020);
const Color kInk = Color::RGB(0x14161c);

// Canvas y grows downward, so angles turn clockwise as seen: 0 points right and 90 points down.
// Polar({72, 72}, 32, 90) gives {72, 104}, below the centre.
Vec2 Polar(Vec2 centre, float radius, float deg) {
    float a = deg * eng::kDeg2Rad;
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

}  // namespace

eng::SpriteRef Turret() {
    // The lambda runs on the first call only, and later calls return the same picture. Fades and
    // swelling therefore belong to each trap's own objects, as the animation clips do it, and not
    // to the picture. The functions below follow the same pattern.
    static const eng::SpriteRef sprite = [] {
        // 1.6 x 1.5 world units. The pivot sits towards the back, so that the turret reaches
        // into the rim rather than out towards the screen's edge.
        const float w = 128, h = 120, pivotX = 88;
        // The pivot is a fraction of the picture's size: 88 / 128 = 0.6875 across and half way up.
        // Everything placed at the root of the trap is measured from that point.
        return eng::MakePaintedSprite(
            static_cast<int>(w), static_cast<int>(h),
            [=](eng::PixelCanvas& c) {
                const float cy = h * 0.5f;
                Gradient steel(Color::RGB(0x9aa6b8), Color::RGB(0x3a4250));
                // The mount behind the housing, bolted to the void's rim.
                Shape mount = Shape::RoundedRect({pivotX - 18, cy - 50}, {42, 100}, 12);
                c.Shadow(mount, {0, 5}, 8, Color(0, 0, 0, 0.5f));
                c.Fill(mount, Paint::Linear({0, cy - 50}, {0, cy + 50}, steel));
                c.Stroke(mount, 3, kInk);
                // The bolts sit at y 24 and 96 with a radius of 5, clear of the housing, which
                // covers y 34 to 86 and is painted over the mount.
                for (float y : {cy - 36, cy + 36}) c.Fill(Shape::Circle({pivotX + 8, y}, 5), kInk);
                // The barrel housing, with amber and black stripes.
                Shape housing = Shape::RoundedRect({10, cy - 26}, {pivotX + 6, 52}, 14);
                c.Fill(housing,
                       Paint::Linear({0, cy - 26}, {0, cy + 26},
                                     Gradient(Color::RGB(0x5a6476), Color::RGB(0x1e232c))));
                // Four slanted stripes start at x 58, 70, 82 and 94, each 6 wide with a gap of 6,
                // and lean 10 pixels back towards the muzzle on the way down. Clipping to the
                // housing matters for the last one: its top reaches x 100, while the rounded
                // corner begins at 90.
                for (int i = 0; i < 4; ++i) {
                    float x = pivotX - 30 + i * 12.0f;
                    c.Fill(Shape::Intersect(housing, Shape::Polygon({{x, cy - 26},
                                                                     {x + 6, cy - 26},
                                                                     {x - 4, cy + 26},
                                                                     {x - 10, cy + 26}})),
                           kAmber);
                }
                // Stroked after the stripes, so that their ends do not cut into the outline.
                c.Stroke(housing, 3, kInk);
                // The emitter: a red lens in a dark ring at the muzzle.
                Vec2 lens{pivotX - kTurretMuzzle * kPixelsPerUnit, cy};
                // The lens is placed from kTurretMuzzle, the constant LaserTrapTemplate also uses
                // for the glow, the caution part and the beam. Change the muzzle there and the
                // painted lens moves with them; a fixed pixel position here would let them drift
                // apart.
                c.Fill(Shape::Circle(lens, 20), kInk);
                c.Fill(Shape::Circle(lens, 15),
                       Paint::Radial({lens.x - 4, lens.y - 4}, 18,
                                     Gradient(Color::RGB(0xffd0d8), Color::RGB(0xc0102c))));
                c.Fill(Shape::Circle({lens.x - 5, lens.y - 5}, 4), Color(1, 1, 1, 0.85f));
            },
            kPixelsPerUnit, {pivotX / w, 0.5f}, "laserturret");
    }();
    return sprite;
}

eng::SpriteRef LensGlow() {
    static const eng::SpriteRef sprite = [] {
        return eng::MakePaintedSprite(
            96, 96,
            [=](eng::PixelCanvas& c) {
                // The gradient ends at the circle's own radius with alpha 0, so no hard rim shows
                // when the turret's clips swell the glow, up to 1.8 times its size at the shot.
                // The last stop stays red instead of plain transparent, to keep the fading edge
                // coloured.
                c.Fill(Shape::Circle({48, 48}, 46),
                       Paint::Radial({48, 48}, 46,
                                     Gradient({{0, Color::RGB(0xffffff)},
                                               {0.3f, kRed.withAlpha(0.9f)},
                                               {1, kRed.withAlpha(0)}})));
            },
            kPixelsPerUnit, {0.5f, 0.5f}, "lensglow");
    }();
    return sprite;
}

eng::SpriteRef CautionLine() {
    static const eng::SpriteRef sprite = [] {
        // Each world unit holds one dash and one gap.
        const int units = static_cast<int>(kLaserLength);
        // At 32 pixels to a unit the line is as long as the beam, which takes its length from the
        // same kLaserLength. The cast drops any fraction, so a length that is not whole would
        // leave the warning short of the beam's end. The pivot at the left edge puts the start at
        // the muzzle.
        return eng::MakePaintedSprite(
            32 * units, 16,
            [=](eng::PixelCanvas& c) {
                for (int i = 0; i < units; ++i) {
                    float x = 32.0f * i;
                    // Each dash covers 18 of its 32 pixels, from x + 2 to x + 20, which leaves a
                    // gap of 14 before the next. The paler core goes on top.
                    c.Fill(Shape::RoundedRect({x + 2, 4}, {18, 8}, 4), kRed.withAlpha(0.95f));
                    c.Fill(Shape::RoundedRect({x + 4, 6.5f}, {14, 3}, 1.5f),
                           Color(1, 0.85f, 0.88f, 0.9f));
                }
            },
            32, {0, 0.5f}, "cautionline");
    }();
    return sprite;
}

eng::SpriteRef CautionMark() {
    static const eng::SpriteRef sprite = [] {
        return eng::MakePaintedSprite(
            96, 88,
            [=](eng::PixelCanvas& c) {
                std::vector<Vec2> tri{{48, 6}, {90, 82}, {6, 82}};
                c.Shadow(Shape::Polygon(tri), {0, 3}, 4, Color(0, 0, 0, 0.5f));
                // The ink triangle, 2 pixels larger, is painted first and shows as an outline
                // round the amber one.
                c.Fill(Shape::Polygon(tri).Expanded(2), kInk);
                c.Fill(Shape::Polygon(tri), kAmber);
                c.Fill(Shape::Polygon({{48, 20}, {78, 74}, {18, 74}}), Color::RGB(0xffe070));
                // The bar ends at y 58 and the dot begins at 60.5, so they read as an exclamation
                // mark.
                c.Fill(Shape::RoundedRect({43, 32}, {10, 26}, 5), kInk);
                c.Fill(Shape::Circle({48, 66}, 5.5f), kInk);
            },
            kPixelsPerUnit, {0.5f, 0.5f}, "cautionmark");
    }();
    return sprite;
}

eng::SpriteRef Flower() {
    static const eng::SpriteRef sprite = [] {
        // 1.8 world units across; pivot at the centre of the blossom.
        const int size = 144;
        return eng::MakePaintedSprite(
            size, size,
            [=](eng::PixelCanvas& c) {
                Vec2 o{size * 0.5f, size * 0.5f};
                // Leaves under the petals, then eight petals in two colours.
                for (int i = 0; i < 4; ++i) {
                    // Leaves point along the diagonals, behind the odd petals, and show because
                    // they reach further out than the petals do.
                    float a = i * 90.0f + 45;
                    Vec2 tip = Polar(o, 66, a), mid = Polar(o, 40, a);
                    c.Fill(Shape::Ellipse(mid, {30, 12}, a), Color::RGB(0x1f6b3a));
                    c.Fill(Shape::Segment(o, tip, 3), Color::RGB(0x3aa35a));
                }
                for (int i = 0; i < 8; ++i) {
                    float a = i * 45.0f;
                    Vec2 mid = Polar(o, 32, a);
                    Color petal = i % 2 == 0 ? Color::RGB(0xe0306a) : Color::RGB(0xff6a3a);
                    // Each petal lays its own ink edge just before its fill, so the edge also
                    // falls on the petal painted before it and keeps neighbours apart.
                    c.Fill(Shape::Ellipse(mid, {25, 14}, a).Expanded(2), kInk.withAlpha(0.8f));
                    // The gradient is centred on the blossom, not on the petal, so all eight are
                    // pale at the heart and take their own colour towards the tips.
                    c.Fill(Shape::Ellipse(mid, {25, 14}, a),
                           Paint::Radial(o, 58, Gradient(Color::RGB(0xfff0a0), petal)));
                }
                // The barrel, up the picture (+y in the world).
                c.Fill(Shape::RoundedRect({o.x - 11, 4}, {22, o.y - 4}, 6).Expanded(2), kInk);
                // The barrel runs from y 4 down to the centre at y 72, where the disc painted next
                // hides its lower end. Its mouth is 68 pixels above the pivot, 0.85 world units,
                // which is where BulletTrapTemplate puts the Glow; move both together.
                c.Fill(Shape::RoundedRect({o.x - 11, 4}, {22, o.y - 4}, 6),
                       Paint::Linear({o.x - 11, 0}, {o.x + 11, 0},
                                     Gradient({{0, Color::RGB(0x3a4250)},
                                               {0.4f, Color::RGB(0xb8c4d4)},
                                               {1, Color::RGB(0x3a4250)}})));
                c.Fill(Shape::RoundedRect({o.x - 7, 4}, {14, 6}, 3), kInk);
                c.Fill(Shape::Circle(o, 18).Expanded(2), kInk);
                c.Fill(Shape::Circle(o, 18),
                       Paint::Radial({o.x - 5, o.y - 5}, 22,
                                     Gradient(Color::RGB(0xfff6b0), Color::RGB(0xd89010))));
            },
            kPixelsPerUnit, {0.5f, 0.5f}, "gunflower");
    }();
    return sprite;
}

eng::SpriteRef FlowerGlow() {
    static const eng::SpriteRef sprite = [] {
        return eng::MakePaintedSprite(
            80, 80,
            [=](eng::PixelCanvas& c) {
                c.Fill(Shape::Circle({40, 40}, 38),
                       Paint::Radial({40, 40}, 38,
                                     Gradient({{0, Color::RGB(0xffffff)},
                                               {0.35f, Color::RGB(0xffe040, 0.9f)},
                                               {1, Color::RGB(0xff8020, 0)}})));
            },
            kPixelsPerUnit, {0.5f, 0.5f}, "flowerglow");
    }();
    return sprite;
}

eng::SpriteRef FlowerAim() {
    static const eng::SpriteRef sprite = [] {
        // Two dots to a world unit, from the muzzle outward.
        const int dots = static_cast<int>(kFlowerAimLength * 2);
        // Dots are 16 pixels apart, half a unit at 32 pixels to a unit, and the first is centred a
        // quarter unit out. The pivot on the bottom edge makes the line grow along +y from its
        // object. A length that is not a multiple of a half is cut down: 7.3 would give 14 dots,
        // or 7 units.
        return eng::MakePaintedSprite(
            16, 16 * dots,
            [=](eng::PixelCanvas& c) {
                for (int i = 0; i < dots; ++i) {
                    float y = 16.0f * i + 8;
                    c.Fill(Shape::Circle({8, y}, 4.5f), kAmber.withAlpha(0.95f));
                    c.Fill(Shape::Circle({8, y}, 2.2f), Color(1, 1, 0.85f, 1));
                }
            },
            32, {0.5f, 0}, "floweraim");
    }();
    return sprite;
}

eng::SpriteRef Seed() {
    static const eng::SpriteRef sprite = [] {
        // At 60 pixels to a unit the picture is 0.8 by 0.6 world units. The seed's collider radius
        // of 0.16 equals 9.6 of these pixels, so a change of scale or body size here needs a
        // matching change in FlowerBallTemplate.
        return eng::MakePaintedSprite(
            48, 36,
            [=](eng::PixelCanvas& c) {
                c.Glow(Shape::Ellipse({26, 18}, {13, 8}), 8, Color::RGB(0xffe040, 0.55f));
                c.Fill(Shape::Ellipse({26, 18}, {15, 10}), Color::RGB(0x3a2a08));
                c.Fill(Shape::Ellipse({26, 18}, {12.5f, 7.5f}),
                       Paint::Linear({14, 18}, {38, 18},
                                     Gradient(Color::RGB(0x8ad040), Color::RGB(0xfff6a0))));
                c.Fill(Shape::Ellipse({30, 15}, {4, 2}), Color(1, 1, 1, 0.8f));
            },
            kPixelsPerUnit * 0.75f, {0.5f, 0.5f}, "flowerseed");
    }();
    return sprite;
}

eng::SpriteRef WindPole() {
    static const eng::SpriteRef sprite = [] {
        const float h = kWindPoleHeight * kPixelsPerUnit;
        // The 8 extra rows lie below the pivot, which falls at y = h and leaves room for the
        // ground shadow. The picture's top is thus kWindPoleHeight above the stand's origin, and
        // the sock, hung 0.13 units lower, meets the pole about 10 pixels down, within the amber
        // cap.
        return eng::MakePaintedSprite(
            40, static_cast<int>(h) + 8,
            [=](eng::PixelCanvas& c) {
                c.Fill(Shape::Ellipse({20, h + 2}, {16, 5}), Color(0, 0, 0, 0.45f));
                c.Fill(Shape::RoundedRect({16, 4}, {8, h - 2}, 4).Expanded(2), kInk);
                c.Fill(Shape::RoundedRect({16, 4}, {8, h - 2}, 4),
                       Paint::Linear({16, 0}, {24, 0},
                                     Gradient(Color::RGB(0xd8dee8), Color::RGB(0x6a7484))));
                c.Fill(Shape::Circle({20, 6}, 6), kAmber);
            },
            kPixelsPerUnit, {0.5f, 8 / (h + 8)}, "windpole");
    }();
    return sprite;
}

eng::SpriteRef WindSockCloth() {
    static const eng::SpriteRef sprite = [] {
        // 2.2 world units long, narrowing from the pole outward, in red and white bands.
        const float w = 176, h = 64;
        return eng::MakePaintedSprite(
            static_cast<int>(w), static_cast<int>(h),
            [=](eng::PixelCanvas& c) {
                Shape sock = Shape::Polygon(
                    {{4, 4}, {w - 4, h * 0.5f - 9}, {w - 4, h * 0.5f + 9}, {4, h - 4}});
                c.Fill(sock.Expanded(2), kInk);
                c.Fill(sock, Color::RGB(0xf4f4f4));
                // Steps of two paint bands 0, 2 and 4 of five, each 33.6 pixels wide, and leave
                // the white base showing between them. Both ends of the sock are therefore red.
                for (int i = 0; i < 5; i += 2) {
                    float x0 = 4 + i * (w - 8) / 5, x1 = 4 + (i + 1) * (w - 8) / 5;
                    c.Fill(Shape::Intersect(sock, Shape::Rect({x0, 0}, {x1 - x0, h})),
                           Color::RGB(0xff4a2a));
                }
                // Darkens the lower half last, over both colours, to make the flat cloth look
                // round.
                c.Fill(Shape::Intersect(sock, Shape::Rect({0, h * 0.5f}, {w, h * 0.5f})),
                       Color(0, 0, 0, 0.18f));
            },
            kPixelsPerUnit, {0, 0.5f}, "windsock");
    }();
    return sprite;
}

eng::SpriteRef StageInfoPanel() {
    static const eng::SpriteRef sprite = [] {
        const float w = kStageInfoSize.x, h = kStageInfoSize.y;
        // Drawn when first shown: a headless run never draws it.
        auto draw = [w, h] {
            eng::PixelCanvas c(static_cast<int>(w), static_cast<int>(h));
            Shape plate = Shape::RoundedRect({3, 4}, {w - 6, h - 9}, 14);
            c.Shadow(plate, {0, 3}, 5, Color(0, 0, 0, 0.5f));
            c.Fill(plate, Paint::Linear({0, 0}, {w, 0},
                                        Gradient(Color(0.08f, 0.07f, 0.1f, 0.94f),
                                                 Color(0.08f, 0.07f, 0.1f, 0.84f))));
            // The strip has the plate's corner radius and left edge, so its amber follows the
            // plate's rounded corners.
            Shape stripes = Shape::RoundedRect({3, 4}, {30, h - 9}, 14);
            c.Fill(Shape::Intersect(plate, stripes), kAmber);
            // Bands are 9 pixels thick and 18 apart, so amber and ink share the strip equally.
            // Each drops 18 pixels from left to right, so the one at -1 starts above the plate and
            // fills the top right of the strip. The left edge would next need a band at y 112; a
            // plate reaching past that needs more of them.
            for (int i = -1; i < 6; ++i) {
                float y = 4 + i * 18.0f;
                c.Fill(Shape::Intersect(
                           Shape::Intersect(plate, stripes),
                           Shape::Polygon({{3, y}, {33, y + 18}, {33, y + 27}, {3, y + 9}})),
                       kInk);
            }
            c.Stroke(plate, 2, kAmber.withAlpha(0.85f));
            return c.Take();
        };
        return eng::MakeLazySprite(static_cast<int>(w), static_cast<int>(h), draw, 100,
                                   {0.5f, 0.5f}, "stageinfo");
    }();
    return sprite;
}

}  // namespace content::hazardart
