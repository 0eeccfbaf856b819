// The round banner's ribbon, the toast's pill and the seed icon.
#include "content/arena/ArenaArt.h"
#include "engine/render/PixelCanvas.h"

namespace content {

using eng::Color;
using eng::Paint;

eng::SpriteRef BannerPicture() {
    static const eng::SpriteRef sprite = [] {
        const int w = 720, h = 128;
        // Drawn when first shown: a headless run never draws it.
        auto draw = [] {
            eng::PixelCanvas c(w, h);
            // A ribbon that fades out to both sides, with thin gold edges; light enough to see
            // a monster through it.
            eng::Gradient fade({{0, Color(0, 0, 0, 0)},
                                {0.2f, Color(0.06f, 0.05f, 0.1f, 0.55f)},
                                {0.8f, Color(0.06f, 0.05f, 0.1f, 0.55f)},
                                {1, Color(0, 0, 0, 0)}});
            c.FillRect({0, 16}, {float(w), h - 32.0f}, Paint::Linear({0, 0}, {float(w), 0}, fade));
            eng::Gradient gold({{0, Color(1, 0.8f, 0.35f, 0)},
                                {0.25f, Color(1, 0.82f, 0.4f, 1)},
                                {0.75f, Color(1, 0.82f, 0.4f, 1)},
                                {1, Color(1, 0.8f, 0.35f, 0)}});
            c.FillRect({0, 12}, {float(w), 4}, Paint::Linear({0, 0}, {float(w), 0}, gold));
            c.FillRect({0, h - 16.0f}, {float(w), 4}, Paint::Linear({0, 0}, {float(w), 0}, gold));
            return c.Take();
        };
        return eng::MakeLazySprite(w, h, draw, 100, {0.5f, 0.5f}, "round banner");
    }();
    return sprite;
}

eng::SpriteRef ToastPicture() {
    static const eng::SpriteRef sprite = [] {
        // Drawn at the size the toast shows it, so the round ends stay round.
        const int w = 350, h = 48;
        return eng::MakePaintedSprite(
            w, h,
            [=](eng::PixelCanvas& c) {
                c.Shadow(eng::Shape::RoundedRect({5, 5}, {w - 10.0f, h - 10.0f}, 19), {0, 3}, 4,
                         Color(0, 0, 0, 0.45f));
                c.FillRoundedRect({5, 5}, {w - 10.0f, h - 10.0f}, 19,
                                  Color(0.08f, 0.08f, 0.12f, 0.9f));
                c.Stroke(eng::Shape::RoundedRect({5, 5}, {w - 10.0f, h - 10.0f}, 19), 2,
                         Color(1, 0.86f, 0.45f, 0.55f));
            },
            100, {0.5f, 0.5f}, "toast");
    }();
    return sprite;
}

eng::SpriteRef SeedIcon() {
    static const eng::SpriteRef sprite = [] {
        return eng::MakePaintedSprite(
            48, 48,
            [=](eng::PixelCanvas& c) {
                c.FillEllipse(
                    {24, 26}, {13, 17},
                    Paint::Radial({19, 18}, 20, {Color::RGB(0xfff2a8), Color::RGB(0xd99a1e)}), 20);
                c.Stroke(eng::Shape::Ellipse({24, 26}, {13, 17}, 20), 2, Color::RGB(0x7a4c0c));
                c.StrokeLine({24, 12}, {27, 5}, 3, Color::RGB(0x4f9a2c));
            },
            100, {0.5f, 0.5f}, "seed");
    }();
    return sprite;
}

}  // namespace content
