// ringout-icons DIR: the page's icons, drawn from the game's own pictures: the character
// with its outline standing on the floating floor, on the backdrop's night colour. Writes
// icon-192.png, icon-512.png, icon-maskable-512.png (everything inside the middle circle
// that any mask keeps), apple-touch-icon.png (180) and favicon-32.png.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>

#include "app/platform/PngWriter.h"
#include "content/arena/ArenaArt.h"
#include "content/player/PlayerArt.h"
#include "engine/render/Texture.h"

namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

Rgba Unpack(uint32_t p) {
    const float a = ((p >> 24) & 0xFF) / 255.0f;
    return {(p & 0xFF) / 255.0f * a, ((p >> 8) & 0xFF) / 255.0f * a,
            ((p >> 16) & 0xFF) / 255.0f * a, a};
}

// Colours kept to 32 levels a channel: the floor's fine shading costs the file most of its
// bytes, and no one sees the difference at an icon's size.
uint32_t Pack(Rgba c) {
    auto byte = [](float v) {
        const long level = std::lround(std::clamp(v, 0.0f, 1.0f) * 31);
        return static_cast<uint32_t>(level * 255 / 31);
    };
    const float a = c.a > 0 ? c.a : 1;
    return byte(c.r / a) | byte(c.g / a) << 8 | byte(c.b / a) << 16 | byte(c.a) << 24;
}

// The sprite's pixels at (u, v) of its own rectangle (0..1, v down), bilinear.
Rgba Sample(const eng::Sprite& sprite, const eng::Image32& image, float u, float v) {
    const float x = (sprite.u0 + u * (sprite.u1 - sprite.u0)) * image.width - 0.5f;
    const float y = (sprite.v0 + v * (sprite.v1 - sprite.v0)) * image.height - 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    Rgba sum;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            const int px = x0 + dx, py = y0 + dy;
            if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
            const float w = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            const Rgba c = Unpack(image.pixels[static_cast<size_t>(py) * image.width + px]);
            sum = {sum.r + c.r * w, sum.g + c.g * w, sum.b + c.b * w, sum.a + c.a * w};
        }
    return sum;
}

// Draws `sprite` over `out` with its pivot at (px, py) pixels, `height` pixels tall,
// multiplied by `tint` (premultiplied white keeps its colours).
void Draw(eng::Image32& out, const eng::SpriteRef& sprite, float px, float py, float height,
          Rgba tint = {1, 1, 1, 1}) {
    const eng::Image32* image = eng::Textures::Get(sprite->texture);
    if (!image) return;
    const float scale = height / sprite->pixelHeight;
    const float w = sprite->pixelWidth * scale, h = height;
    const float left = px - sprite->pivot.x * w, top = py - (1 - sprite->pivot.y) * h;
    for (int y = std::max(0, static_cast<int>(top)); y < std::min(out.height, int(top + h) + 1);
         ++y)
        for (int x = std::max(0, static_cast<int>(left));
             x < std::min(out.width, int(left + w) + 1); ++x) {
            Rgba s = Sample(*sprite, *image, (x + 0.5f - left) / w, (y + 0.5f - top) / h);
            s = {s.r * tint.r, s.g * tint.g, s.b * tint.b, s.a * tint.a};
            uint32_t& d = out.pixels[static_cast<size_t>(y) * out.width + x];
            const Rgba under = Unpack(d);
            d = Pack({s.r + under.r * (1 - s.a), s.g + under.g * (1 - s.a),
                      s.b + under.b * (1 - s.a), s.a + under.a * (1 - s.a)});
        }
}

// `share`: how much of the icon's side the floor spans (less for a maskable icon).
eng::Image32 Icon(int side, float share) {
    eng::Image32 icon{
        side, side,
        std::vector<uint32_t>(static_cast<size_t>(side) * side, 0xFF1A0F0B)};  // #0b0f1a
    const float unit = side * share / (2 * content::kArenaRadius);  // pixels per world unit
    const float cx = side * 0.5f, floorY = side * (0.5f + 0.02f * share);
    const eng::SpriteRef floor = content::FloorPicture();
    Draw(icon, floor, cx, floorY, floor->worldHeight() * unit);
    using content::player_art::Pose;
    const float characterHeight = side * 0.56f * share;
    const float feetY = floorY + side * 0.2f * share;
    const uint32_t m = content::player_art::kMarkerRGB;
    const Rgba marker{((m >> 16) & 0xFF) / 255.0f, ((m >> 8) & 0xFF) / 255.0f, (m & 0xFF) / 255.0f,
                      1};
    const eng::SpriteRef body = content::player_art::Character(Pose::Stand);
    const eng::SpriteRef outline = content::player_art::CharacterOutline(Pose::Stand);
    Draw(icon, content::player_art::Shadow(), cx, feetY, characterHeight * 0.25f);
    Draw(icon, outline, cx, feetY, characterHeight * outline->pixelHeight / body->pixelHeight,
         marker);
    Draw(icon, body, cx, feetY, characterHeight);
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ringout-icons DIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    const struct {
        const char* name;
        int side;
        float share;
    } icons[] = {{"icon-192.png", 192, 0.96f},
                 {"icon-512.png", 512, 0.96f},
                 {"icon-maskable-512.png", 512, 0.72f},
                 {"apple-touch-icon.png", 180, 0.9f},
                 {"favicon-32.png", 32, 1.0f}};
    for (const auto& i : icons) {
        std::string error;
        if (!app::WritePng(dir + "/" + i.name, Icon(i.side, i.share), error)) {
            std::cerr << "ringout-icons: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
