// The void around the floor, one look per block of twenty rounds: dusk sky, ember canyon,
// frost abyss, toxic marsh, astral rift. Soft and dark, so the floor and monsters stand out.
#include <cmath>
#include <vector>

#include "content/arena/ArenaArt.h"
#include "content/arena/Shading.h"
#include "engine/render/PixelCanvas.h"

namespace content {

namespace {

using eng::Color;
using eng::Paint;
using eng::Vec2;

// Tall enough for the camera at either end of its climb (y -3..3), shaken.
constexpr int kW = 720, kH = 486;  // 40 x 27 world units
constexpr float kPpu = kW / 40.0f;

float Hash(int a, int b) {
    uint32_t h = static_cast<uint32_t>(a) * 2654435761u ^ static_cast<uint32_t>(b) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xFFFFFF) / 16777215.0f;
}

struct Look {
    uint32_t top, bottom;   // the sky's gradient
    uint32_t glowA, glowB;  // two large soft lights
    uint32_t mote;          // stars, embers, snow, spores, stars
    int motes;
    float moteSize;
};

constexpr Look kLooks[5] = {
    {0x0e1a33, 0x253b5c, 0x4f7fb8, 0x2c6f78, 0xdfe9ff, 110, 1.3f},  // dusk sky
    {0x1c0b0b, 0x4a1a10, 0xc8501e, 0x7a2a16, 0xffb45a, 80, 1.6f},   // ember canyon
    {0x08151f, 0x1b3e52, 0x6fd2e8, 0x3a6f9a, 0xe8fbff, 120, 1.4f},  // frost abyss
    {0x0b140b, 0x20341a, 0x77b83a, 0x3f6d2a, 0xc8f78a, 70, 1.8f},   // toxic marsh
    {0x0d0718, 0x2a1240, 0xb04cd8, 0x3a52c8, 0xffffff, 170, 1.2f},  // astral rift
};

void Motes(eng::PixelCanvas& c, const Look& look, int block) {
    for (int i = 0; i < look.motes; ++i) {
        Vec2 p{Hash(i, block * 3 + 1) * kW, Hash(i, block * 3 + 2) * kH};
        float s = look.moteSize * (0.35f + 0.65f * Hash(i, block + 40));
        float a = 0.3f + 0.6f * Hash(i, block + 80);
        c.Glow(eng::Shape::Circle(p, s * 0.5f), s * 1.5f, Color::RGB(look.mote, a));
    }
}

// Sizes below are for a 720 pixel wide sky; kS scales them to this one.
constexpr float kS = kW / 720.0f;

void Decorate(eng::PixelCanvas& c, int block) {
    switch (block) {
        case 0:  // low clouds drifting under the floor
            for (int i = 0; i < 9; ++i)
                c.FillEllipse({Hash(i, 5) * kW, kH * (0.72f + 0.25f * Hash(i, 6))},
                              {(60 + 70 * Hash(i, 7)) * kS, (14 + 10 * Hash(i, 8)) * kS},
                              Color::RGB(0x9fb6d8, 0.08f + 0.06f * Hash(i, 9)));
            break;
        case 1: {  // dark crags at the bottom corners
            const float x[] = {0, 60, 110, 170, 230};
            const float y[] = {0.62f, 0.7f, 0.58f, 0.8f, 1.0f};
            std::vector<Vec2> left{{0, kH}}, right{{kW, kH}};
            for (int i = 0; i < 5; ++i) {
                left.push_back({x[i] * kS, kH * y[i]});
                right.push_back({kW - x[i] * 1.1f * kS, kH * (y[i] - 0.05f)});
            }
            c.FillPolygon(left, Color::RGB(0x120606, 0.9f));
            c.FillPolygon(right, Color::RGB(0x120606, 0.9f));
            break;
        }
        case 2:  // ice shards rising from below
            for (int i = 0; i < 14; ++i) {
                float x = Hash(i, 21) * kW, hgt = (40 + 90 * Hash(i, 22)) * kS,
                      half = (8 + 10 * Hash(i, 23)) * kS;
                c.FillPolygon({{x - half, kH}, {x + half * 0.3f, kH - hgt}, {x + half, kH}},
                              Color::RGB(0xbfefff, 0.10f + 0.08f * Hash(i, 24)));
            }
            break;
        case 3:  // mist banks and rising bubbles
            for (int i = 0; i < 7; ++i)
                c.FillEllipse({Hash(i, 31) * kW, kH * (0.6f + 0.4f * Hash(i, 32))},
                              {(90 + 60 * Hash(i, 33)) * kS, 20 * kS}, Color::RGB(0x7fbf5a, 0.07f));
            for (int i = 0; i < 16; ++i)
                c.StrokeCircle({Hash(i, 34) * kW, Hash(i, 35) * kH}, (3 + 5 * Hash(i, 36)) * kS,
                               1.2f, Color::RGB(0xb8f07a, 0.25f));
            break;
        default:  // nebula swirls
            for (int i = 0; i < 6; ++i)
                c.FillEllipse({Hash(i, 41) * kW, Hash(i, 42) * kH},
                              {(120 + 80 * Hash(i, 43)) * kS, (30 + 20 * Hash(i, 44)) * kS},
                              Color::RGB(i % 2 ? 0xd05ad8 : 0x4a7ae8, 0.08f),
                              -30 + 60 * Hash(i, 45));
            break;
    }
}

// The sky in one pass: the gradient, two large soft lights and a darker middle.
struct Sky {
    Color top, bottom, glowA, glowB;
    Color At(Vec2 p) const {
        auto light = [](Vec2 p, Vec2 at, float radius) {
            float t = eng::Mathf::Clamp01(1 - Vec2::Distance(p, at) / radius);
            return t * t;
        };
        float v = p.y / kH;
        float a = 0.28f * light(p, {kW * 0.2f, kH * 0.25f}, kH * 0.75f);
        float b = 0.25f * light(p, {kW * 0.82f, kH * 0.8f}, kH * 0.65f);
        // Darker towards the middle, where the floor floats: the arena reads first.
        float dim = 1 - 0.35f * light(p, {kW * 0.5f, kH * 0.5f}, kH * 0.6f);
        auto channel = [&](float t, float bt, float ga, float gb) {
            return (t + (bt - t) * v + ga * a + gb * b) * dim;
        };
        return {channel(top.r, bottom.r, glowA.r, glowB.r),
                channel(top.g, bottom.g, glowA.g, glowB.g),
                channel(top.b, bottom.b, glowA.b, glowB.b), 1};
    }
};

eng::Image32 DrawBackdrop(int block) {
    const Look& look = kLooks[block];
    const Sky sky{Color::RGB(look.top), Color::RGB(look.bottom), Color::RGB(look.glowA),
                  Color::RGB(look.glowB)};
    eng::Image32 image = ShadePixels(kW, kH, [&sky](Vec2 p) { return sky.At(p); });
    eng::PixelCanvas details(kW, kH);
    Decorate(details, block);
    Motes(details, look, block);
    Over(image, details.image());
    return image;
}

}  // namespace

const std::vector<eng::SpriteRef>& Backdrops() {
    static const std::vector<eng::SpriteRef> pictures = [] {
        std::vector<eng::SpriteRef> list;
        // Drawn when first shown: a headless run shows none, a player one at a time.
        for (int block = 0; block < 5; ++block)
            list.push_back(eng::MakeLazySprite(
                kW, kH, [block] { return DrawBackdrop(block); }, kPpu, {0.5f, 0.5f},
                "arena backdrop " + std::to_string(block)));
        return list;
    }();
    return pictures;
}

}  // namespace content
