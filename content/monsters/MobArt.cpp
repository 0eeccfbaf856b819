/*
 * Turns a kind and a pose into a sprite. Body looks the pair up in its cache and on a miss has
 * Make set up a lazy painter; when the painter runs, Drawn supplies the kind's calm or angry
 * drawing and Posed bends its pixels into the pose. The seven poses of a kind therefore share at
 * most two drawings. Canvas size, feet position and pivot are worked out separately and must
 * agree.
 */
#include "content/monsters/MobArt.h"

#include <array>
#include <cmath>
#include <string>

#include "content/monsters/MobArtKit.h"

namespace content::mobart {

namespace {

constexpr float kPixelsPerUnit = 80;
constexpr float kScale = kPixelsPerUnit / 100;  // model units are hundredths of a world unit
// Counted in the canvas height, the feet position and the pivot alike; if one left it out,
// monsters would stand off their origin.
constexpr int kBottom = 8;                      // room under the feet for the rim

// A pose as a warp of the picture about the feet: squash or stretch, and a lean.
struct Warp {
    float sx = 1, sy = 1;
    float lean = 0;  // sideways shift per unit of height; negative leans forward (left)
};

Warp WarpOf(Pose pose) {
    switch (pose) {
        case Pose::Breathe:
            return {1.04f, 0.96f, 0};
        case Pose::Step:
            return {0.96f, 1.04f, -0.05f};
        case Pose::Attack:
            return {1.08f, 0.92f, -0.18f};
        case Pose::Skill:
            return {0.94f, 1.08f, 0.04f};
        case Pose::Down:
            return {1.25f, 0.45f, 0};
        case Pose::Idle:
        case Pose::Hurt:
            break;
    }
    return {};
}

struct Picture {
    eng::Image32 image;
    float feetX, feetY;  // canvas pixels
};

// A kind's canvas: side room for the lean of the attack pose, room under the feet.
int CanvasWidth(int kind) {
    // The drawing is centred, so each side gains 0.2 of the height, more than the attack's lean of
    // 0.18 * 0.92 = 0.166. A kind 100 by 100 gets 112 pixels.
    return static_cast<int>((Art(kind).width + Art(kind).height * 0.4f) * kScale);
}
int CanvasHeight(int kind) {
    return static_cast<int>(Art(kind).height * kScale) + kBottom;
}

Picture DrawKind(int kind, bool angry) {
    const KindArt& art = Art(kind);
    int width = CanvasWidth(kind), height = CanvasHeight(kind);
    eng::PixelCanvas canvas(width, height);
    float feetX = width * 0.5f, feetY = static_cast<float>(height - kBottom);
    Kit kit(canvas, feetX, feetY, kScale, angry);
    art.draw(kit);
    return {canvas.Take(), feetX, feetY};
}

const Picture& Drawn(int kind, bool angry) {
    static std::array<std::array<Picture, 2>, 20> cache;
    // No range check: kind must be 0 to 19. An empty image marks a face not drawn yet.
    Picture& slot = cache[static_cast<size_t>(kind)][angry ? 1 : 0];
    if (slot.image.pixels.empty()) slot = DrawKind(kind, angry);
    return slot;
}

// Bilinear sample with premultiplied alpha (no dark fringes at the rim).
std::array<float, 4> Sample(const eng::Image32& im, float x, float y) {
    std::array<float, 4> sum{};
    // Pixel centres lie at halves: x = 10.5 reads pixel 10 alone, x = 11 mixes 10 and 11 equally.
    float fx = std::floor(x - 0.5f), fy = std::floor(y - 0.5f);
    float tx = x - 0.5f - fx, ty = y - 0.5f - fy;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            int px = static_cast<int>(fx) + i, py = static_cast<int>(fy) + j;
            // Neighbours off the canvas count as transparent, so the picture fades at its edge.
            if (px < 0 || py < 0 || px >= im.width || py >= im.height) continue;
            uint32_t p = im.pixels[static_cast<size_t>(py) * im.width + px];
            if (!(p >> 24)) continue;
            float w = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
            float a = (p >> 24) / 255.0f;
            sum[0] += (p & 255) / 255.0f * a * w;
            sum[1] += (p >> 8 & 255) / 255.0f * a * w;
            sum[2] += (p >> 16 & 255) / 255.0f * a * w;
            sum[3] += a * w;
        }
    return sum;
}

uint32_t Pack(const std::array<float, 4>& c, float whiten) {
    // Colour is divided by alpha below, so full transparency must leave first.
    if (c[3] <= 0) return 0;
    auto byte = [&](float premultiplied) {
        float v = premultiplied / c[3];
        // Moves the channel towards 1 and leaves alpha alone: 0.2 at whiten 0.7 becomes 0.76.
        v += (1 - v) * whiten;
        return static_cast<uint32_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255));
    };
    uint32_t a = static_cast<uint32_t>(std::lround(std::fmin(c[3], 1.0f) * 255));
    return byte(c[0]) | byte(c[1]) << 8 | byte(c[2]) << 16 | a << 24;
}

eng::Image32 Posed(const Picture& src, Warp w, float whiten) {
    if (w.sx == 1 && w.sy == 1 && w.lean == 0 && whiten == 0) return src.image;
    eng::Image32 out{src.image.width, src.image.height, {}};
    out.pixels.resize(src.image.pixels.size());
    // Walks the output and looks back into the source, so stretching leaves no holes.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Where this pixel comes from in the unposed picture.
            float h = (src.feetY - (y + 0.5f)) / w.sy;
            // Undoes the lean, then the stretch. In Attack a point 50 above the feet was shifted
            // by -0.18 * 50 = -9, so 9 left of centre reads the middle column.
            float sx = src.feetX + (x + 0.5f - src.feetX - w.lean * h * w.sy) / w.sx;
            float sy = src.feetY - h;
            out.pixels[static_cast<size_t>(y) * out.width + x] =
                Pack(Sample(src.image, sx, sy), whiten);
        }
    return out;
}

// Drawn when first shown: a headless run draws no monster at all.
eng::SpriteRef Make(int kind, Pose pose) {
    int width = CanvasWidth(kind), height = CanvasHeight(kind);
    // Measured from the bottom edge: with feet 0.5 and a canvas 88 high, (8 + 40) / 88 = 0.545.
    float pivotY = (kBottom + Art(kind).feet * kPixelsPerUnit) / static_cast<float>(height);
    // Runs after Make has returned, so it holds copies of kind and pose.
    auto paint = [kind, pose] {
        bool angry = pose == Pose::Attack || pose == Pose::Skill;
        float whiten = pose == Pose::Hurt ? 0.7f : 0;
        return Posed(Drawn(kind, angry), WarpOf(pose), whiten);
    };
    return eng::MakeLazySprite(width, height, paint, kPixelsPerUnit, {0.5f, pivotY},
                               "mob" + std::to_string(kind));
}

}  // namespace

eng::SpriteRef Body(int kind, Pose pose) {
    // Seven is the number of Pose values; a new pose needs a longer row.
    static std::array<std::array<eng::SpriteRef, 7>, 20> cache;
    eng::SpriteRef& slot = cache[static_cast<size_t>(kind)][static_cast<size_t>(pose)];
    if (!slot) slot = Make(kind, pose);
    return slot;
}

eng::SpriteRef Shadow() {
    static const eng::SpriteRef sprite = [] {
        return eng::MakePaintedSprite(
            90, 32,
            [=](eng::PixelCanvas& c) {
                // The ellipse is 80 pixels or one world unit wide; ApplyLook scales it by the body
                // box's width over 0.9.
                c.Fill(eng::Shape::Ellipse({45, 16}, {40, 12}),
                       eng::Paint::Radial(
                           {45, 16}, 40,
                           eng::Gradient(eng::Color(0, 0, 0, 0.45f), eng::Color(0, 0, 0, 0.1f))));
            },
            kPixelsPerUnit, {0.5f, 0.5f}, "mobshadow");
    }();
    return sprite;
}

}  // namespace content::mobart
