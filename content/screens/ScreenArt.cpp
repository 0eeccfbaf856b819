/*
 * Paints the sprites of the in-play screens in code and keeps each one for the life of the
 * program. Sized pictures go through Cached, with a separate static map per picture; the pause
 * icon and the two swap pictures live in plain statics. Windows, pills and swap pictures are lazy
 * sprites: the reference is handed out at once, and the drawing callback runs when the picture is
 * first shown. Pills and grooves are painted white or near white because their users tint them.
 */
#include "content/screens/ScreenArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "content/player/HudArt.h"
#include "content/player/PlayerArt.h"
#include "content/screens/Lettering.h"
#include "engine/render/PixelCanvas.h"

namespace content::screen_art {

namespace {

using eng::Color;
using eng::Paint;
using eng::PixelCanvas;
using eng::Shape;
using eng::Vec2;

// A miss inserts an empty reference under {w, h}, which `draw` then fills through `s`. Each
// picture needs its own map: a groove and a pill of the same size would otherwise share one entry.
// Entries are never removed, so a size that changes continuously would add a sprite for every
// step.
eng::SpriteRef Cached(std::map<std::pair<int, int>, eng::SpriteRef>& cache, int w, int h,
                      eng::SpriteRef (*draw)(int, int)) {
    eng::SpriteRef& s = cache[{w, h}];
    if (!s) s = draw(w, h);
    return s;
}

// The body is inset by 8 on each side to leave room for the blurred shadow: a 680x480 window gets
// a 664x464 body. Later strokes cover earlier ones, so the order is shadow, fill, gold rim, then
// the faint inner line.
eng::Image32 DrawWindowImage(int width, int height) {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    PixelCanvas c(width, height);
    Shape body = Shape::RoundedRect({8, 8}, {w - 16, h - 16}, 26);
    c.Shadow(body, {0, 6}, 8, Color(0, 0, 0, 0.6f));
    c.Fill(body, Paint::Linear({0, 0}, {0, h}, {Color::RGB(0x252c52), Color::RGB(0x10132a)}));
    c.Stroke(body, 4, Color::RGB(0xf5c542, 0.9f));
    c.Stroke(Shape::RoundedRect({16, 16}, {w - 32, h - 32}, 20), 1.5f, Color(1, 1, 1, 0.14f));
    return c.Take();
}

// Windows are large: drawn when first shown.
eng::SpriteRef DrawWindow(int width, int height) {
    // Width and height are captured by value because the callback runs after this function has
    // returned.
    return eng::MakeLazySprite(
        width, height, [width, height] { return DrawWindowImage(width, height); }, 100,
        {0.5f, 0.5f}, "window");
}

// The margins are 3 at the top and sides and 5 at the bottom, where the shadow falls. The radius
// is half the body's height, which makes the ends round: a 290x96 pill has a 284x88 body with
// radius 44.
eng::Image32 DrawPillImage(int width, int height) {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    PixelCanvas c(width, height);
    Shape body = Shape::RoundedRect({3, 3}, {w - 6, h - 8}, (h - 8) * 0.5f);
    c.Shadow(body, {0, 4}, 3, Color(0, 0, 0, 0.5f));
    // Only greys are used, so a tint multiplied over the picture shows in full at the top and at
    // about 72% at the bottom.
    c.Fill(body,
           Paint::Linear({0, 3}, {0, h - 5}, {Color(1, 1, 1, 1), Color(0.72f, 0.72f, 0.76f, 1)}));
    c.Stroke(body, 2.5f, Color(0, 0, 0, 0.35f));
    c.FillRoundedRect({12, 7}, {w - 24, (h - 8) * 0.35f}, (h - 8) * 0.17f, Color(1, 1, 1, 0.3f));
    return c.Take();
}

// Drawn when first shown, like the windows.
eng::SpriteRef DrawPill(int width, int height) {
    return eng::MakeLazySprite(
        width, height, [width, height] { return DrawPillImage(width, height); }, 100, {0.5f, 0.5f},
        "pill");
}

// A gold rim with a soft glow outside it; round ends for round and pill-shaped elements.
eng::SpriteRef DrawFocusRing(int width, int height) {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    return eng::MakePaintedSprite(
        width, height,
        [=](eng::PixelCanvas& c) {
            // Half the rim's height, but at most 30, so tall elements get rounded corners instead
            // of round ends: height 40 gives 16, height 96 gives 30. The next line lifts the limit
            // for near squares, so 96x96 gets 44, a full circle.
            float radius = std::min(h * 0.5f - 4, 30.0f);
            if (std::abs(w - h) < 2) radius = h * 0.5f - 4;
            Shape rim = Shape::RoundedRect({4, 4}, {w - 8, h - 8}, radius);
            // Bold enough to find at a glance on a phone's small screen, from a sofa with a pad.
            c.Stroke(rim, 12, Color::RGB(0xffd25a, 0.32f));
            // Narrower and opaque, laid over the wide faint stroke, which stays visible as the
            // glow.
            c.Stroke(rim, 6, Color::RGB(0xffe08a, 1));
        },
        100, {0.5f, 0.5f}, "focus ring");
}

// Plain white, so the image's colour decides the look: the volume sliders use it for both the dark
// groove and the orange fill.
eng::SpriteRef DrawGroove(int width, int height) {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    return eng::MakePaintedSprite(
        width, height,
        [=](eng::PixelCanvas& c) {
            Shape body = Shape::RoundedRect({2, 2}, {w - 4, h - 4}, (h - 4) * 0.5f);
            c.Fill(body, Color(1, 1, 1, 1));
        },
        100, {0.5f, 0.5f}, "groove");
}

}  // namespace

eng::SpriteRef FocusRingPicture(int width, int height) {
    static std::map<std::pair<int, int>, eng::SpriteRef> cache;
    return Cached(cache, width, height, DrawFocusRing);
}

eng::SpriteRef GroovePicture(int width, int height) {
    static std::map<std::pair<int, int>, eng::SpriteRef> cache;
    return Cached(cache, width, height, DrawGroove);
}

// Cheap to call while a scene is being built, since a miss only creates a lazy sprite.
eng::SpriteRef WindowPicture(int width, int height) {
    static std::map<std::pair<int, int>, eng::SpriteRef> cache;
    return Cached(cache, width, height, DrawWindow);
}

eng::SpriteRef PillPicture(int width, int height) {
    static std::map<std::pair<int, int>, eng::SpriteRef> cache;
    return Cached(cache, width, height, DrawPill);
}

eng::SpriteRef PauseIcon() {
    static const eng::SpriteRef sprite = [] {
        return eng::MakePaintedSprite(
            64, 64,
            [=](eng::PixelCanvas& c) {
                const Color ink = Color::RGB(0x141a2e);
                // The bars cover x 18 to 26 and 38 to 46, centred on 32. Each white bar lies on a
                // dark one 2 pixels larger all round, which keeps it readable on a bright
                // background.
                for (float x : {18.0f, 38.0f}) {
                    c.FillRoundedRect({x - 2, 12}, {12, 40}, 4, ink);
                    c.FillRoundedRect({x, 14}, {8, 36}, 3, Color(1, 1, 1, 1));
                }
            },
            100, {0.5f, 0.5f}, "pause icon");
    }();
    return sprite;
}

eng::SpriteRef SwapPicture(int slot) {
    static eng::SpriteRef pictures[2];
    // Any slot other than 1 gets the picture for slot 0, so the index stays inside the array.
    eng::SpriteRef& s = pictures[slot == 1 ? 1 : 0];
    if (s) return s;
    constexpr int size = 128;
    // Painted when first shown: it pastes the weapons, which would otherwise be painted too.
    auto draw = [slot] {
        // The HUD's round button under it, like the dodge and shield buttons.
        eng::Image32 img;
        img.width = img.height = size;
        // Zero pixels are fully transparent, so the corners outside the disc stay clear.
        img.pixels.assign(static_cast<size_t>(size) * size, 0);
        lettering::Paste(img, *hud_art::ButtonDisc(), {0, 0}, {size, size});
        // Two arrows chasing each other round the disc: this button trades the slots.
        PixelCanvas c(size, size);
        const Color arrow = Color::RGB(0xffe08a);
        // Two arcs of 120 degrees, half a turn apart, leaving gaps of 60 degrees for the
        // arrowheads.
        c.StrokeArc({64, 64}, 44, 200, 320, 6, arrow);
        c.StrokeArc({64, 64}, 44, 20, 140, 6, arrow);
        c.FillPolygon({{100, 44}, {110, 64}, {89, 60}}, arrow);
        // The first arrowhead turned half round about (64, 64): (100, 44) becomes (28, 84). Move
        // both together.
        c.FillPolygon({{28, 84}, {18, 64}, {39, 68}}, arrow);
        lettering::Layer(img, c.Take());
        // The weapon in hand large, the other one small behind it.
        int held = slot == 1 ? 6 : 5, other = slot == 1 ? 5 : 6;
        // Pasted before the held weapon, which overlaps it slightly and must end up in front.
        lettering::Paste(img, *player_art::Weapon(other, 0), {52, 30}, {50, 26}, true);
        lettering::Paste(img, *player_art::Weapon(held, 0), {22, 52}, {84, 40}, true);
        return img;
    };
    s = eng::MakeLazySprite(size, size, draw, 100, {0.5f, 0.5f}, "swap");
    return s;
}

}  // namespace content::screen_art
