/*
 * Paints four effect pictures from layered shapes and keeps each in a function-local static, so
 * the first call makes the sprite and later calls share it. Shapes go down back to front, so the
 * order of calls in a painter matters. Canvas y grows downward, and each pivot is the canvas's
 * middle.
 */
#include "content/monsters/FxArt.h"

#include <cmath>

#include "engine/render/PixelCanvas.h"

namespace content::fxart {

namespace {

using eng::Color;
using eng::Gradient;
using eng::Paint;
using eng::Shape;

// At 80 the 140 by 100 hole pictures cover 1.75 by 1.25 world units; changing this alone resizes
// every effect.
constexpr float kPixelsPerUnit = 80;

}  // namespace

eng::SpriteRef Ball() {
    static const eng::SpriteRef sprite = [] {
        return eng::MakePaintedSprite(
            52, 52,
            [=](eng::PixelCanvas& c) {
                c.Glow(Shape::Circle({26, 26}, 12), 11, Color::RGB(0x7dfcff, 0.5f));
                // Radius 14 under radius 11.5 leaves a dark rim 2.5 pixels wide.
                c.Fill(Shape::Circle({26, 26}, 14), Color::RGB(0x0d3b4a));
                c.Fill(Shape::Circle({26, 26}, 11.5f),
                       Paint::Radial({21, 21}, 15,
                                     Gradient(Color::RGB(0xe8ffff), Color::RGB(0x1fc8d8))));
                c.Fill(Shape::Circle({21, 20}, 4), Color(1, 1, 1, 0.9f));
            },
            kPixelsPerUnit, {0.5f, 0.5f}, "mobball");
    }();
    return sprite;
}

eng::SpriteRef Bolt() {
    static const eng::SpriteRef sprite = [] {
        return eng::MakePaintedSprite(
            56, 30,
            [=](eng::PixelCanvas& c) {
                c.Glow(Shape::Ellipse({30, 15}, {18, 6.5f}), 8, Color::RGB(0xff5a3a, 0.55f));
                c.Fill(Shape::Ellipse({30, 15}, {19, 8}), Color::RGB(0x5a1020));
                // Pale yellow lies at the right end, the front of a bolt flying along +x.
                c.Fill(Shape::Ellipse({30, 15}, {16.5f, 6}),
                       Paint::Linear({13, 15}, {48, 15},
                                     Gradient(Color::RGB(0xff7a2a), Color::RGB(0xfff2a0))));
            },
            kPixelsPerUnit, {0.5f, 0.5f}, "mobbolt");
    }();
    return sprite;
}

eng::SpriteRef HoleWarning() {
    static const eng::SpriteRef sprite = [] {
        return eng::MakePaintedSprite(
            140, 100,
            [=](eng::PixelCanvas& c) {
                Color red = Color::RGB(0xff3b3b);
                c.Fill(Shape::Ellipse({70, 50}, {62, 40}), Color::RGB(0xff3b3b, 0.18f));
                for (int i = 0; i < 12; ++i) {
                    // Dashes of 18 degrees every 30 leave gaps of 12; the last runs from 330 to
                    // 348.
                    float a = i * 30.0f;
                    c.Fill(Shape::Arc({70, 50}, 56, a, a + 18, 6), red);
                }
                c.Fill(Shape::RoundedRect({66, 24}, {8, 30}, 4), red);
                c.Fill(Shape::Circle({70, 66}, 5), red);
            },
            kPixelsPerUnit, {0.5f, 0.5f}, "holewarning");
    }();
    return sprite;
}

eng::SpriteRef HoleOpen() {
    static const eng::SpriteRef sprite = [] {
        return eng::MakePaintedSprite(
            140, 100,
            [=](eng::PixelCanvas& c) {
                c.Fill(Shape::Ellipse({70, 50}, {64, 42}), Color::RGB(0x9c7cff));
                // Sits 2 pixels lower than the violet ellipse, so the rim is 8 pixels thick at the
                // top and 4 at the bottom.
                c.Fill(Shape::Ellipse({70, 52}, {58, 36}),
                       Paint::Radial({70, 56}, 58,
                                     Gradient(Color::RGB(0x05020a), Color::RGB(0x2a1a4a))));
                // Radii 16, 28 and 40 start at 0, 70 and 140 degrees, so the arcs are staggered
                // into a swirl.
                for (int i = 0; i < 3; ++i)
                    c.Fill(Shape::Arc({70, 54}, 16.0f + i * 12, i * 70.0f, i * 70.0f + 120, 3),
                           Color::RGB(0x6a4aaa, 0.7f));
            },
            kPixelsPerUnit, {0.5f, 0.5f}, "holeopen");
    }();
    return sprite;
}

}  // namespace content::fxart
