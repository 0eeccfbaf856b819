/*
 * Builds the small pictures of the HUD from vector shapes instead of loaded images. The first call
 * for a picture gives eng::MakePaintedSprite a size, a paint callback, a scale and a pivot, and
 * keeps the result in a function-local static that later calls return. The sprites share one
 * scale, 100 pixels per unit, and a pivot in the middle, so a 64 px picture is 0.64 units wide.
 * Inside a callback y grows downwards and later calls paint over earlier ones, so the order of the
 * drawing calls matters.
 */
#include "content/player/HudArt.h"

#include <cmath>
#include <vector>

#include "engine/render/PixelCanvas.h"

namespace content::hud_art {

namespace {

using eng::Color;
using eng::Paint;
using eng::PixelCanvas;
using eng::Shape;
using eng::Vec2;

const Color kInk = Color::RGB(0x141a2e);

Shape Heart(float cx, float cy, float size) {
    float r = size * 0.28f;
    Shape lobes = Shape::Union(Shape::Circle({cx - r * 0.95f, cy - r * 0.35f}, r),
                               Shape::Circle({cx + r * 0.95f, cy - r * 0.35f}, r));
    Shape point = Shape::Polygon(
        {{cx - r * 1.9f, cy - r * 0.1f}, {cx + r * 1.9f, cy - r * 0.1f}, {cx, cy + r * 2.0f}});
    return Shape::Union(lobes, point);
}

// A lightning bolt.
Shape Bolt(float w, float h) {
    // The points are fractions of the given size, listed in order around the edge. On 48 x 64 the
    // bolt runs from about y = 2.6 to y = 61.4.
    return Shape::Polygon({{w * 0.62f, h * 0.04f},
                           {w * 0.18f, h * 0.56f},
                           {w * 0.46f, h * 0.56f},
                           {w * 0.34f, h * 0.96f},
                           {w * 0.84f, h * 0.4f},
                           {w * 0.54f, h * 0.4f}});
}

}  // namespace

eng::SpriteRef HeartPip() {
    static eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            64, 64,
            [=](eng::PixelCanvas& c) {
                Shape h = Heart(32, 30, 58);
                // Near-white shades leave the hue to the tint. The gradient starts at y = 8, where
                // the lobes begin.
                c.Fill(h,
                       Paint::Linear({0, 8}, {0, 58}, {Color{1, 1, 1, 1}, Color::RGB(0xc8ccd6)}));
                c.FillEllipse({22, 20}, {6, 4}, Color{1, 1, 1, 0.9f}, -30);
            },
            100, {0.5f, 0.5f}, "HeartPip");
    }();
    return s;
}

// Strokes the same heart on the same canvas as HeartPip. Change the numbers in both, or the
// outline no longer sits on the fill.
eng::SpriteRef HeartSlot() {
    static eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            64, 64,
            [=](eng::PixelCanvas& c) { c.Stroke(Heart(32, 30, 58), 5, kInk.withAlpha(0.85f)); },
            100, {0.5f, 0.5f}, "HeartSlot");
    }();
    return s;
}

eng::SpriteRef StaminaPip() {
    static eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            48, 64,
            [=](eng::PixelCanvas& c) {
                c.Fill(Bolt(48, 64),
                       Paint::Linear({0, 0}, {0, 64}, {Color{1, 1, 1, 1}, Color::RGB(0xd8d0b0)}));
            },
            100, {0.5f, 0.5f}, "StaminaPip");
    }();
    return s;
}

// Shares Bolt(48, 64) and the canvas size with StaminaPip, for the same reason as the hearts.
eng::SpriteRef StaminaSlot() {
    static eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            48, 64,
            [=](eng::PixelCanvas& c) { c.Stroke(Bolt(48, 64), 4.5f, kInk.withAlpha(0.85f)); }, 100,
            {0.5f, 0.5f}, "StaminaSlot");
    }();
    return s;
}

eng::SpriteRef StickBase() {
    static eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            256, 256,
            [=](eng::PixelCanvas& c) {
                // The fill gets denser towards the rim, from 0.18 to 0.42 alpha, so the floor
                // stays visible through the middle.
                c.FillCircle(
                    {128, 128}, 124,
                    Paint::Radial({128, 128}, 124,
                                  {Color::RGB(0x0c1020, 0.18f), Color::RGB(0x0c1020, 0.42f)}));
                c.StrokeCircle({128, 128}, 120, 6, Color{1, 1, 1, 0.55f});
                c.StrokeCircle({128, 128}, 82, 2, Color{1, 1, 1, 0.18f});
                // Four chevrons: this is a stick, push it.
                for (int i = 0; i < 4; ++i) {
                    float a = static_cast<float>(i) * eng::kPi / 2;
                    // dir points outwards and side is dir turned by a quarter, so one set of
                    // offsets serves all four directions. For i = 0 the tip is at (234, 128) and
                    // the arms end at (222, 137) and (222, 119), between the rings of radius 82
                    // and 120.
                    Vec2 dir{std::cos(a), std::sin(a)};
                    Vec2 side{-dir.y, dir.x};
                    Vec2 tip = Vec2{128, 128} + dir * 106;
                    Vec2 back = Vec2{128, 128} + dir * 94;
                    c.StrokePolyline({back + side * 9, tip, back - side * 9}, 4,
                                     Color{1, 1, 1, 0.5f});
                }
            },
            100, {0.5f, 0.5f}, "StickBase");
    }();
    return s;
}

eng::SpriteRef StickKnob(bool attack) {
    static eng::SpriteRef move, atk;
    // The picture depends on the argument, so there is one slot per variant. s refers to the
    // static itself, and assigning to it below fills the cache.
    eng::SpriteRef& s = attack ? atk : move;
    if (s) return s;
    s = eng::MakePaintedSprite(
        128, 128,
        [=](eng::PixelCanvas& c) {
            Color top = attack ? Color::RGB(0xffb36b) : Color::RGB(0x9fe8ff);
            Color bottom = attack ? Color::RGB(0xd9482b) : Color::RGB(0x2c86c9);
            c.Shadow(Shape::Circle({64, 64}, 52), {0, 5}, 8, Color{0, 0, 0, 0.45f});
            // The gradient centre lies up and left of the knob's centre, which puts the highlight
            // there and makes the disc look domed.
            c.FillCircle({64, 64}, 54, Paint::Radial({50, 46}, 70, {top, bottom}));
            c.StrokeCircle({64, 64}, 52, 4, Color{1, 1, 1, 0.8f});
            if (attack) {
                // Crossed blades: this stick strikes.
                c.StrokeLine({40, 40}, {88, 88}, 8, Color{1, 1, 1, 0.95f});
                c.StrokeLine({88, 40}, {40, 88}, 8, Color{1, 1, 1, 0.95f});
                // The two short strokes are the guards. They cross the blades at right angles, at
                // (46, 46) and (82, 46).
                c.StrokeLine({34, 58}, {58, 34}, 6, Color{1, 1, 1, 0.95f});
                c.StrokeLine({70, 34}, {94, 58}, 6, Color{1, 1, 1, 0.95f});
            } else {
                c.FillCircle({64, 64}, 16, Color{1, 1, 1, 0.6f});
            }
        },
        100, {0.5f, 0.5f}, attack ? "AttackKnob" : "MoveKnob");
    return s;
}

eng::SpriteRef ButtonDisc() {
    static eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            128, 128,
            [=](eng::PixelCanvas& c) {
                c.Shadow(Shape::Circle({64, 64}, 56), {0, 5}, 8, Color{0, 0, 0, 0.4f});
                c.FillCircle(
                    {64, 64}, 58,
                    Paint::Radial({48, 40}, 90,
                                  {Color::RGB(0x3b4a6b, 0.95f), Color::RGB(0x141a2e, 0.95f)}));
                c.StrokeCircle({64, 64}, 56, 5, Color{1, 1, 1, 0.75f});
            },
            100, {0.5f, 0.5f}, "ButtonDisc");
    }();
    return s;
}

eng::SpriteRef DodgeIcon() {
    static eng::SpriteRef s = [] {
        // A roll: a curved arrow around a dot.
        return eng::MakePaintedSprite(
            96, 96,
            [=](eng::PixelCanvas& c) {
                // The angles are in degrees. 420 is 60 past a full turn, which keeps the end above
                // the start and gives a sweep of 270.
                c.StrokeArc({48, 48}, 28, 150, 420, 9, Color::RGB(0x9fe8ff));
                c.FillPolygon({{70, 20}, {86, 44}, {60, 44}}, Color::RGB(0x9fe8ff));
                c.FillCircle({48, 48}, 9, Color{1, 1, 1, 1});
            },
            100, {0.5f, 0.5f}, "DodgeIcon");
    }();
    return s;
}

eng::SpriteRef ShieldIcon() {
    static eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            96, 96,
            [=](eng::PixelCanvas& c) {
                Shape outer =
                    Shape::Polygon({{16, 18}, {48, 8}, {80, 18}, {76, 54}, {48, 88}, {20, 54}});
                c.Fill(outer, Paint::Linear({16, 8}, {80, 88},
                                            {Color::RGB(0x9fc4ff), Color::RGB(0x3a6fd8)}));
                // Stroked after the fill, so the rim stays whole on top of the gradient.
                c.Stroke(outer, 4, Color{1, 1, 1, 0.95f});
                c.FillPolygon({{48, 24}, {56, 46}, {48, 72}, {40, 46}}, Color::RGB(0xf2c14e));
            },
            100, {0.5f, 0.5f}, "ShieldIcon");
    }();
    return s;
}

eng::SpriteRef Disc() {
    static eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            128, 128,
            [=](eng::PixelCanvas& c) {
                // A radius of 60 leaves 4 clear pixels on each side for a smooth edge.
                c.FillCircle({64, 64}, 60, Color{1, 1, 1, 1});
            },
            100, {0.5f, 0.5f}, "Disc");
    }();
    return s;
}

eng::SpriteRef BannerPlate() {
    static eng::SpriteRef s = [] {
        // Compact: it slides over the top of the floor, where monsters come in.
        return eng::MakePaintedSprite(
            440, 88,
            [=](eng::PixelCanvas& c) {
                // The plate covers x 8 to 432 and y 6 to 78. The shadow shape sits 2 px lower and
                // is offset by another 4, so it shows mainly below, and the canvas border leaves
                // room for its blur.
                c.Shadow(Shape::RoundedRect({8, 8}, {424, 72}, 18), {0, 4}, 8,
                         Color{0, 0, 0, 0.45f});
                c.FillRoundedRect(
                    {8, 6}, {424, 72}, 18,
                    Paint::Linear({0, 6}, {0, 78},
                                  {Color::RGB(0x26314f, 0.9f), Color::RGB(0x121830, 0.9f)}));
                // Uses the same rectangle and corner radius as the fill; keep the two equal or the
                // gold rim drifts off the plate.
                c.Stroke(Shape::RoundedRect({8, 6}, {424, 72}, 18), 3, Color::RGB(0xf2c14e, 0.9f));
            },
            100, {0.5f, 0.5f}, "BannerPlate");
    }();
    return s;
}

}  // namespace content::hud_art
