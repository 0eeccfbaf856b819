// The floor: a disc of stone tiles in rings, lit from the upper left, with a bright rim
// and, below it, the rocky underside of a slab that floats over the void. Computed per
// pixel in one pass (see Shading.h).
#include <cmath>

#include "content/arena/ArenaArt.h"
#include "content/arena/Shading.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;

constexpr float kPpu = 48;  // pixels per world unit
constexpr float kR = kArenaRadius * kPpu;
constexpr float kDepth = 0.85f * kPpu;  // how far the underside shows below the rim
constexpr float kMargin = 20;

// Tile rings (outer radius as a fraction of the disc) and the tiles in each.
struct Ring {
    float outer;
    int tiles;
};
constexpr Ring kRings[] = {{0.16f, 1}, {0.38f, 8}, {0.60f, 14}, {0.81f, 20}, {1.0f, 26}};
constexpr float kGrout = 2.4f;

float Hash(int a, int b) {
    uint32_t h = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Smooth value noise along one axis, for the ragged bottom of the slab.
float Noise1(float x) {
    int i = static_cast<int>(std::floor(x));
    float f = x - i, u = f * f * (3 - 2 * f);
    return Hash(i, 3) * (1 - u) + Hash(i + 1, 3) * u;
}

float Cover(float d) {
    return eng::Mathf::Clamp01(0.5f - d);
}  // d: distance outside

Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, eng::Mathf::Clamp01(t));
}

// The stone at a point of the disc (polar r in 0..1 and angle), without the rim.
Color Stone(float r, float angle, float px) {
    float inner = 0;
    for (size_t k = 0; k < std::size(kRings); ++k) {
        const Ring& ring = kRings[k];
        if (r > ring.outer && k + 1 < std::size(kRings)) {
            inner = ring.outer;
            continue;
        }
        float groutGap = std::min(r - inner, ring.outer - r) * kR;
        if (k == 0) groutGap = (ring.outer - r) * kR;
        int tile = 0;
        if (ring.tiles > 1) {
            float sector = 2 * eng::kPi / ring.tiles;
            // Each ring is turned a little, so that joints do not line up across rings.
            float a = angle + 4 * eng::kPi + 0.37f * static_cast<float>(k);
            float u = std::fmod(a, sector);
            tile = static_cast<int>(a / sector);
            groutGap = std::min(groutGap, std::min(u, sector - u) * r * kR);
        }
        float shade = 0.88f + 0.22f * Hash(static_cast<int>(k), tile % ring.tiles);
        // A faint grain inside each tile.
        shade *= 0.97f + 0.06f * Hash(static_cast<int>(px), static_cast<int>(r * 997));
        // Sandstone rings alternate with a cooler grey stone.
        Color stone = k % 2 ? Color(0.66f * shade, 0.59f * shade, 0.49f * shade, 1)
                            : Color(0.57f * shade, 0.56f * shade, 0.54f * shade, 1);
        Color grout = Color::RGB(0x2f2824);
        return Mix(grout, stone, groutGap - kGrout * 0.5f + 0.5f);
    }
    return Color::RGB(0x2f2824);
}

Color FloorAt(Vec2 p, Vec2 c) {
    Vec2 d = p - c;
    float dist = d.magnitude();
    float r = dist / kR;
    float angle = std::atan2(d.y, d.x);

    // The slab's underside: the rock face below the disc's lower rim, down to a ragged edge.
    float dx = d.x / kR;
    Color under{0, 0, 0, 0};
    if (std::fabs(dx) < 1 && d.y > 0) {
        float rim = std::sqrt(1 - dx * dx) * kR;
        float bottom = rim + kDepth * (0.45f + 0.55f * Noise1(d.x / 14.0f)) * std::sqrt(rim / kR);
        float depth = (d.y - rim) / std::max(1.0f, bottom - rim);  // 0 at the rim
        float cover = Cover(d.y - bottom);
        if (cover > 0 && d.y > rim - 2) {
            Color rock = Mix(Color::RGB(0x5a4a3c), Color::RGB(0x1c1714), depth);
            // Vertical strata on the rock face.
            rock = Mix(rock, Color::RGB(0x15110f), 0.3f * Hash(static_cast<int>(d.x / 9), 11));
            under = rock.withAlpha(cover);
        }
    }
    // A soft shadow in the void around and below the slab.
    float halo = std::max(0.0f, 1.0f - (dist - kR) / 26.0f);
    Color shadow = Color(0, 0, 0, 0.35f * halo * halo);
    Color below = OverColour(under, shadow);

    float inDisc = Cover(dist - kR);
    if (inDisc <= 0) return below;
    Color top = Stone(r, angle, p.x);
    // Light from the upper left; darker towards the rim.
    float light =
        1.08f - 0.32f * eng::Vec2::Distance(p, {c.x - kR * 0.35f, c.y - kR * 0.4f}) / (1.5f * kR);
    top = Color(top.r * light, top.g * light, top.b * light, 1);
    // The rim: a bright band, a dark outline and a faint inner shadow.
    float fromRim = kR - dist;
    top = Mix(top, Color::RGB(0x000000), 0.25f * Cover(std::fabs(fromRim - 12) - 2));
    top = Mix(top, Color::RGB(0xf3e6c4), Cover(std::fabs(fromRim - 5.5f) - 3));
    top = Mix(top, Color::RGB(0x1a1412), Cover(std::fabs(fromRim - 1) - 1.2f));
    // A centre mark.
    top = Mix(top, Color::RGB(0xe9dcc0), 0.55f * Cover(std::fabs(dist - kR * 0.075f) - 1.5f));
    return OverColour(top.withAlpha(inDisc), below);
}

}  // namespace

eng::SpriteRef FloorPicture() {
    static const eng::SpriteRef sprite = [] {
        constexpr int w = static_cast<int>(2 * (kR + kMargin));
        constexpr int h = static_cast<int>(2 * (kR + kMargin) + kDepth);
        const Vec2 c{w * 0.5f, kR + kMargin};
        return eng::MakeLazySprite(
            w, h, [c] { return ShadePixels(w, h, [c](Vec2 p) { return FloorAt(p, c); }); }, kPpu,
            {0.5f, 1.0f - c.y / h}, "arena floor");
    }();
    return sprite;
}

}  // namespace content
