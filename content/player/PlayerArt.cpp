/*
 * Draws the character, its weapons and its effects as vector shapes and hands them out as shared
 * sprites. Public functions keep results in function-local statics, so a picture is set up once
 * per pose, frame, or weapon kind and rank. The character and its outline go through
 * eng::MakeLazySprite, the others through eng::MakePaintedSprite. Pose picture, flash and outline
 * rest on the same body shapes, scale and pivot point, so they line up when stacked, and a change
 * to one usually has to be carried to the others. The character faces left and weapons point left;
 * y grows downwards.
 */
#include "content/player/PlayerArt.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/render/PixelCanvas.h"

namespace content::player_art {

namespace {

using eng::Color;
using eng::Paint;
using eng::PixelCanvas;
using eng::Shape;
using eng::Vec2;

const Color kInk = Color::RGB(0x141a2e);
// The character's 128 x 144 px picture stands about 1.3 units tall.
constexpr float kCharacterPixelsPerUnit = 110;

// The character's parts, shared by the picture and its flash silhouette. A step spreads
// the legs; a dash leans forward with the legs tucked and the cape streaming.
struct Body {
    // Coordinates are pixels of the 128 x 144 picture. Standing legs start at x 45 and 67; a step
    // moves them to 39 and 73, with the right foot 2 px higher; a dash shortens them from 20 to 16
    // px and lifts them. A pose other than Step or Dash gets the standing values, so Tuck has to
    // be handled before a Body is built, as CharacterImage and DrawOutline do.
    explicit Body(Pose pose = Pose::Stand)
        : head(Shape::Circle({pose == Pose::Dash ? 56.0f : 62.0f, 54}, 31)),
          plume(Shape::Ellipse(
              {pose == Pose::Dash ? 90.0f : 88.0f, pose == Pose::Dash ? 26.0f : 20.0f}, {22, 9},
              pose == Pose::Dash ? -8.0f : -25.0f)),
          cape(pose == Pose::Dash ? Shape::Polygon({{74, 84}, {122, 104}, {78, 118}})
                                  : Shape::Polygon({{74, 84}, {104, 128}, {72, 124}})),
          torso(Shape::RoundedRect({pose == Pose::Dash ? 38.0f : 40.0f, 82}, {46, 36}, 13)),
          legL(
              Shape::RoundedRect({pose == Pose::Step ? 39.0f : (pose == Pose::Dash ? 52.0f : 45.0f),
                                  pose == Pose::Dash ? 108.0f : 112.0f},
                                 {14, pose == Pose::Dash ? 16.0f : 20.0f}, 6)),
          legR(Shape::RoundedRect(
              {pose == Pose::Step ? 73.0f : (pose == Pose::Dash ? 72.0f : 67.0f),
               pose == Pose::Step ? 110.0f : (pose == Pose::Dash ? 106.0f : 112.0f)},
              {14, pose == Pose::Dash ? 16.0f : 20.0f}, 6)) {}
    Shape head, plume, cape, torso, legL, legR;
    // Merges the parts into one shape, so that growing it yields a single contour around the whole
    // figure. A new body part must be added here too, or it gets no ink edge and is absent from
    // the flash and the outline.
    Shape Silhouette() const {
        return Shape::Union(Shape::Union(Shape::Union(head, plume), Shape::Union(cape, torso)),
                            Shape::Union(legL, legR));
    }
};

eng::Image32 TuckImage() {
    // A dodge roll: the character curled into a ball, helmet first.
    PixelCanvas c(128, 144);
    // DrawOutline repeats this circle for the tucked pose; move or resize both together.
    Shape ball = Shape::Circle({64, 82}, 40);
    // The ink goes down first, 3.5 px larger than the ball. What the next fill leaves uncovered
    // becomes the dark edge.
    c.Fill(ball.Expanded(3.5f), kInk);
    c.Fill(ball, Paint::Radial({52, 66}, 52, {Color::RGB(0x5fd0c8), Color::RGB(0x1f6f78)}));
    c.FillCircle({50, 70}, 22,
                 Paint::Radial({44, 62}, 26, {Color::RGB(0xc9d6ea), Color::RGB(0x6f83a8)}));
    c.StrokeArc({64, 82}, 30, 200, 340, 6, Color::RGB(0xc23b3b));
    c.FillEllipse({92, 52}, {14, 7}, Color::RGB(0xffb347), 30);
    return c.Take();
}

// Paints from back to front: ink, cape, legs, torso, belt, plume, helmet, face. The order hides
// the joints, for example the cape's inner edge at x = 74 under the torso, which reaches x = 86
// when standing.
eng::Image32 CharacterImage(Pose pose) {
    if (pose == Pose::Tuck) return TuckImage();
    PixelCanvas c(128, 144);
    Body b(pose);
    c.Fill(b.Silhouette().Expanded(3.5f), kInk);
    c.Fill(b.cape,
           Paint::Linear({74, 84}, {100, 128}, {Color::RGB(0xc23b3b), Color::RGB(0x7a1f2b)}));
    c.Fill(b.legL, Color::RGB(0x39415c));
    c.Fill(b.legR, Color::RGB(0x39415c));
    c.Fill(b.torso,
           Paint::Linear({40, 82}, {86, 118}, {Color::RGB(0x5fd0c8), Color::RGB(0x23868f)}));
    c.FillRect({40, 104}, {46, 6}, Color::RGB(0x7a4b26));
    c.FillRect({58, 103}, {9, 8}, Color::RGB(0xf2c14e));
    c.Fill(b.plume,
           Paint::Linear({70, 12}, {108, 28}, {Color::RGB(0xffb347), Color::RGB(0xe8573c)}));
    // Helmet over the head, with the face open towards the left.
    c.Fill(b.head, Paint::Radial({52, 38}, 40, {Color::RGB(0xc9d6ea), Color::RGB(0x6f83a8)}));
    // A dash moves the head's centre from x = 62 to 56. The same -6 is added to each part of the
    // face so that it stays in place on the helmet.
    float fx = pose == Pose::Dash ? -6.0f : 0.0f;
    c.FillEllipse({51 + fx, 62}, {21, 17}, Color::RGB(0xffd8b0));
    // The helmet's brow, drawn after the face because it covers the top of the face ellipse, which
    // begins at y = 45.
    c.FillRect({32 + fx, 44}, {46, 7}, Color::RGB(0x55688f));
    c.FillEllipse({42 + fx, 61}, {3.5f, 5}, kInk);
    c.FillEllipse({57 + fx, 61}, {3.5f, 5}, kInk);
    c.FillCircle({41 + fx, 59}, 1.4f, Color{1, 1, 1, 1});
    c.FillCircle({56 + fx, 59}, 1.4f, Color{1, 1, 1, 1});
    c.FillEllipse({36 + fx, 70}, {4, 2.5f}, Color::RGB(0xf59a8c, 0.8f));
    c.StrokeArc({48 + fx, 70}, 6, 30, 150, 2, Color::RGB(0x8a4b3a));
    return c.Take();
}

// Drawn when first shown: a headless run draws no character.
eng::SpriteRef DrawCharacter(Pose pose) {
    // The size is given before anything is drawn, so it must match the canvas CharacterImage
    // creates. The lambda holds its own copy of pose, since it runs after this function has
    // returned.
    return eng::MakeLazySprite(
        128, 144, [pose] { return CharacterImage(pose); }, kCharacterPixelsPerUnit, {0.5f, 0.42f},
        pose == Pose::Tuck ? "WarriorTuck" : "Warrior");
}

// Wider than the ink line by this many pixels, on a picture as much wider on every side.
constexpr float kOutlineWidth = 11;
// Has to be at least kOutlineWidth, or a body part near the picture's edge would have its outline
// cut off. The growth starts at the bare body, so beyond the picture's 3.5 px of ink 7.5 px remain
// visible.
constexpr int kOutlineMargin = 12;

eng::SpriteRef DrawOutline(Pose pose) {
    auto draw = [pose] {
        PixelCanvas c(128 + 2 * kOutlineMargin, 144 + 2 * kOutlineMargin);
        const Vec2 shift{float(kOutlineMargin), float(kOutlineMargin)};
        // Tuck has no Body, so its ball is given directly, in the coordinates of the character's
        // picture.
        Shape body = pose == Pose::Tuck ? Shape::Circle({64, 82}, 40) : Body(pose).Silhouette();
        // The shift moves the shape from the picture's coordinates to the larger canvas: the
        // ball's centre (64, 82) lands at (76, 94). Plain white lets a tint supply the marker
        // colour.
        c.Fill(body.Translated(shift).Expanded(kOutlineWidth), Color{1, 1, 1, 1});
        return c.Take();
    };
    // Same pivot point as the picture, with the margin added on both sides.
    const float pivotY = (0.42f * 144 + kOutlineMargin) / (144 + 2 * kOutlineMargin);
    // The pivot is a fraction of the enlarged height: 0.42 * 144 = 60.48 px, plus 12 is 72.48,
    // over 168 gives about 0.431. Keeping 0.42 would set the outline slightly off the character.
    // Horizontally the middle stays 0.5, as both sides grow alike.
    return eng::MakeLazySprite(128 + 2 * kOutlineMargin, 144 + 2 * kOutlineMargin, draw,
                               kCharacterPixelsPerUnit, {0.5f, pivotY}, "WarriorOutline");
}

// A white silhouette of the standing pose, grown by the same 3.5 px as the ink so that it covers
// the picture up to its outer edge. Size, scale and pivot must equal those in DrawCharacter.
eng::SpriteRef DrawCharacterFlash() {
    return eng::MakePaintedSprite(
        128, 144,
        [=](eng::PixelCanvas& c) {
            c.Fill(Body{}.Silhouette().Expanded(3.5f), Color{1, 1, 1, 1});
        },
        kCharacterPixelsPerUnit, {0.5f, 0.42f}, "WarriorFlash");
}

// Metal, accent and trim of a weapon by rank: steel (C), violet (B), gold (A).
struct RankLook {
    // LookFor fills this struct by position, so the order of the fields is part of the contract:
    // four colours, then the flag.
    Color metalLight, metalDark, accent, wood;
    bool glow;
};

// Rank 1 is violet and rank 2 gold; 0 and any other value give steel. Only gold sets glow, which
// DrawWeapon turns into a halo.
RankLook LookFor(int rank) {
    switch (rank) {
        case 1:
            return {Color::RGB(0xe4d4ff), Color::RGB(0x7b59b8), Color::RGB(0x9731fa),
                    Color::RGB(0x4e3a6e), false};
        case 2:
            return {Color::RGB(0xfff6b0), Color::RGB(0xc79a1c), Color::RGB(0xf5f001),
                    Color::RGB(0x7a4a1e), true};
        default:
            return {Color::RGB(0xeef2f6), Color::RGB(0x8a96a8), Color::RGB(0x3fbf6a),
                    Color::RGB(0x8a5a33), false};
    }
}

// Shades from light at y0 to dark at y1. Callers pass the top and bottom of the part being filled,
// so a part that moves or changes height needs new numbers here as well, such as 20 and 40 for the
// lance head.
Paint MetalV(const RankLook& l, float y0, float y1) {
    return Paint::Linear({0, y0}, {0, y1}, {l.metalLight, l.metalDark});
}

// Pictures are 180 x 60 px; the grip is at x = 150, the tip at the left.
void DrawWeaponShape(PixelCanvas& c, int kind, const RankLook& l) {
    Color ink = kInk;
    switch (kind) {
        case 0: {  // lance: long shaft, leaf-shaped head, tassel
            Shape shaft = Shape::Segment({40, 30}, {170, 30}, 7);
            Shape head = Shape::Polygon({{4, 30}, {30, 20}, {50, 30}, {30, 40}});
            c.Fill(Shape::Union(shaft, head).Expanded(2.5f), ink);
            c.Fill(shaft, l.wood);
            c.Fill(head, MetalV(l, 20, 40));
            c.FillCircle({52, 30}, 6, l.accent);
            c.FillPolygon({{52, 33}, {58, 50}, {46, 50}}, l.accent);
            break;
        }
        case 1: {  // axe: big crescent blade at the end of the haft
            Shape haft = Shape::Segment({36, 30}, {172, 30}, 8);
            // Cutting the second circle out of the first leaves a crescent. Along the haft the
            // metal runs from x = 16 to x = 48, and the horns reach back to about x = 63.
            Shape blade = Shape::Subtract(Shape::Circle({44, 30}, 28), Shape::Circle({70, 30}, 22));
            c.Fill(Shape::Union(haft, blade).Expanded(2.5f), ink);
            c.Fill(haft, l.wood);
            c.Fill(blade, MetalV(l, 2, 58));
            c.FillRect({40, 25}, {10, 10}, l.accent);
            break;
        }
        case 2: {  // hammer: heavy block head
            Shape haft = Shape::Segment({40, 30}, {172, 30}, 8);
            Shape head = Shape::RoundedRect({8, 6}, {40, 48}, 6);
            c.Fill(Shape::Union(haft, head).Expanded(2.5f), ink);
            c.Fill(haft, l.wood);
            c.Fill(head, MetalV(l, 6, 54));
            c.FillRect({8, 26}, {40, 8}, l.accent);
            // A collar over the seam between head and haft, which meet at x = 48.
            c.FillRoundedRect({46, 22}, {8, 16}, 2, l.metalDark);
            break;
        }
        case 3: {  // shotgun: two fat barrels, pump and stock
            Shape barrel = Shape::RoundedRect({10, 14}, {104, 20}, 5);
            Shape pump = Shape::RoundedRect({34, 32}, {36, 12}, 5);
            Shape stock = Shape::Polygon({{110, 14}, {176, 22}, {176, 46}, {110, 36}});
            c.Fill(Shape::Union(Shape::Union(barrel, pump), stock).Expanded(2.5f), ink);
            c.Fill(stock, l.wood);
            c.Fill(barrel, MetalV(l, 14, 34));
            // A thin dark line along the middle of the barrel shape, y = 24, makes one rectangle
            // read as two barrels.
            c.StrokeLine({12, 24}, {112, 24}, 1.5f, l.metalDark);
            c.Fill(pump, l.wood);
            // This band spans x 108 to 114 and hides the overlap where the stock starts at 110 and
            // the barrel ends at 114.
            c.FillRect({108, 16}, {6, 18}, l.accent);
            break;
        }
        case 4: {  // charge rifle: long body with glowing coils
            Shape barrel = Shape::RoundedRect({4, 24}, {70, 12}, 5);
            Shape bodyS = Shape::RoundedRect({64, 14}, {76, 28}, 9);
            Shape stock = Shape::Polygon({{136, 20}, {176, 24}, {176, 44}, {136, 40}});
            c.Fill(Shape::Union(Shape::Union(barrel, bodyS), stock).Expanded(2.5f), ink);
            c.Fill(stock, l.metalDark);
            c.Fill(barrel, MetalV(l, 24, 36));
            c.Fill(bodyS, MetalV(l, 14, 42));
            Color core = Color::RGB(0x41e8ff);
            // Three coils at x = 18, 34 and 50. They are 18 px high on a 12 px barrel, so they
            // stand out 3 px above and below it. Their cyan does not change with rank.
            for (int i = 0; i < 3; ++i) c.FillRoundedRect({18.0f + i * 16, 21}, {6, 18}, 3, core);
            c.Glow(Shape::Circle({100, 28}, 7), 6, core);
            c.FillCircle({100, 28}, 4, Color{1, 1, 1, 1});
            c.FillRect({64, 40}, {8, 4}, l.accent);
            break;
        }
        case 5: {  // sword: pointed blade, crossguard, grip, pommel
            Shape blade = Shape::Polygon({{4, 30}, {22, 21}, {118, 22}, {118, 38}, {22, 39}});
            // The guard covers x 116 to 126, over the blade's end at 118 and the grip's start at
            // 124, so no gap shows between them.
            Shape guard = Shape::RoundedRect({116, 10}, {10, 40}, 4);
            Shape grip = Shape::RoundedRect({124, 25}, {40, 10}, 4);
            Shape pommel = Shape::Circle({168, 30}, 7);
            c.Fill(
                Shape::Union(Shape::Union(blade, guard), Shape::Union(grip, pommel)).Expanded(2.5f),
                ink);
            c.Fill(blade, MetalV(l, 21, 39));
            c.StrokeLine({16, 30}, {114, 30}, 1.5f, l.metalDark);
            c.Fill(guard, l.accent);
            c.Fill(grip, l.wood);
            c.Fill(pommel, l.accent);
            break;
        }
        case 6: {  // pistol: short barrel, grip below the pivot
            Shape barrel = Shape::RoundedRect({70, 16}, {78, 18}, 5);
            Shape grip = Shape::Polygon({{126, 28}, {150, 28}, {160, 56}, {140, 58}});
            c.Fill(Shape::Union(barrel, grip).Expanded(2.5f), ink);
            c.Fill(grip, l.wood);
            // Filled after the grip, whose top begins at y = 28, so the barrel's lower edge at 34
            // covers the joint.
            c.Fill(barrel, MetalV(l, 16, 34));
            c.FillRect({72, 22}, {60, 3}, l.metalDark);
            c.FillCircle({140, 24}, 3, l.accent);
            break;
        }
        // Kind 7 arrives here, as Weapon lets through only 0 to 7. A new kind needs its own case,
        // a wider check there and another row in its cache.
        default: {  // rifle: long barrel, magazine, stock
            Shape barrel = Shape::RoundedRect({4, 22}, {80, 9}, 4);
            Shape bodyS = Shape::RoundedRect({74, 16}, {62, 20}, 5);
            Shape mag = Shape::Polygon({{96, 34}, {112, 34}, {116, 56}, {100, 56}});
            Shape stock = Shape::Polygon({{132, 18}, {178, 22}, {178, 42}, {132, 34}});
            c.Fill(
                Shape::Union(Shape::Union(barrel, bodyS), Shape::Union(mag, stock)).Expanded(2.5f),
                ink);
            c.Fill(stock, l.wood);
            c.Fill(mag, l.metalDark);
            c.Fill(barrel, MetalV(l, 22, 31));
            // The body goes last of the large parts, over the inner ends of the barrel, the stock
            // and the magazine.
            c.Fill(bodyS, MetalV(l, 16, 36));
            c.FillRect({30, 16}, {8, 6}, l.metalDark);
            c.FillRect({118, 20}, {8, 6}, l.accent);
            break;
        }
    }
}

eng::SpriteRef DrawWeapon(int kind, int rank) {
    // kind and the look are captured by value, so the callback does not depend on this function's
    // locals.
    auto paint = [kind, look = LookFor(rank)](PixelCanvas& c) {
        // Rank A shines: a warm halo under the whole weapon.
        if (look.glow)
            c.Glow(Shape::RoundedRect({12, 22}, {150, 16}, 8), 14, Color::RGB(0xfff27a, 0.35f));
        DrawWeaponShape(c, kind, look);
    };
    // 180 px are 5.6 local units: about 1.1 world units at the weapon's scale.
    return eng::MakePaintedSprite(180, 60, paint, 180 / 5.6f, {150.0f / 180.0f, 0.5f}, "Weapon");
}

}  // namespace

// Each pose is set up on its first request and then reused. The pose's numeric value is the index
// and is not checked, so a fifth pose needs a larger array here and in CharacterOutline.
eng::SpriteRef Character(Pose pose) {
    static std::array<eng::SpriteRef, 4> cache;
    eng::SpriteRef& s = cache[static_cast<size_t>(pose)];
    if (!s) s = DrawCharacter(pose);
    return s;
}

eng::SpriteRef CharacterFlash() {
    static eng::SpriteRef s = DrawCharacterFlash();
    return s;
}

eng::SpriteRef CharacterOutline(Pose pose) {
    // The entries have to stand in the numeric order of Pose, since the lookup below goes by
    // position. All four are set up on the first call, but the lazy sprites put off the drawing
    // itself.
    static const std::array<eng::SpriteRef, 4> outlines = {
        DrawOutline(Pose::Stand), DrawOutline(Pose::Step), DrawOutline(Pose::Dash),
        DrawOutline(Pose::Tuck)};
    return outlines[static_cast<size_t>(pose)];
}

eng::SpriteRef MarkerRing() {
    static eng::SpriteRef s = [] {
        // Seen from above at a slant, as the shadow is: an ellipse with a dark edge.
        return eng::MakePaintedSprite(
            192, 80,
            [=](eng::PixelCanvas& c) {
                const Color marker = Color::RGB(kMarkerRGB);
                // Three strokes on one ellipse, widest first: 14 px dark, 9 px marker colour, 3 px
                // white. In reverse order the dark one would bury the others. With half its width
                // outside, the widest reaches y = 40 + 31 + 7 = 78 of 80, so little room is left
                // for a larger ring.
                c.Stroke(Shape::Ellipse({96, 40}, {82, 31}), 14, Color{0, 0, 0, 0.4f});
                c.Stroke(Shape::Ellipse({96, 40}, {82, 31}), 9, marker);
                c.Stroke(Shape::Ellipse({96, 40}, {82, 31}), 3, Color{1, 1, 1, 0.85f});
            },
            128, {0.5f, 0.5f}, "WarriorRing");
    }();
    return s;
}

eng::SpriteRef MarkerPointer() {
    static eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            56, 44,
            [=](eng::PixelCanvas& c) {
                Shape arrow = Shape::Polygon({{6, 6}, {50, 6}, {28, 38}});
                c.Fill(arrow.Expanded(3.5f), kInk);
                // Fades into kMarkerRGB towards the downward tip, the colour MarkerRing uses, so
                // that arrow and ring read as one marker.
                c.Fill(arrow, Paint::Linear({28, 6}, {28, 38},
                                            {Color::RGB(0xb8fbff), Color::RGB(kMarkerRGB)}));
            },
            80, {0.5f, 0.5f}, "WarriorPointer");
    }();
    return s;
}

eng::SpriteRef Shield() {
    static eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            64, 72,
            [=](eng::PixelCanvas& c) {
                Shape outer =
                    Shape::Polygon({{6, 8}, {32, 2}, {58, 8}, {54, 44}, {32, 68}, {10, 44}});
                c.Fill(outer.Expanded(2.5f), kInk);
                c.Fill(outer, Paint::Linear({6, 4}, {58, 68},
                                            {Color::RGB(0x7fb2ff), Color::RGB(0x2b4f9e)}));
                // A negative growth shrinks the shape by 6 px, leaving a lighter rim. Both fills
                // use the same gradient line, so rim and face are shaded in the same direction.
                c.Fill(
                    outer.Expanded(-6),
                    Paint::Linear({6, 4}, {58, 68}, {Color::RGB(0x3a6fd8), Color::RGB(0x1f3a7a)}));
                c.FillPolygon({{32, 14}, {38, 30}, {32, 54}, {26, 30}}, Color::RGB(0xf2c14e));
            },
            160, {0.5f, 0.5f}, "Shield");
    }();
    return s;
}

eng::SpriteRef ShieldBubble() {
    static eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            192, 192,
            [=](eng::PixelCanvas& c) {
                // The alpha climbs slowly to 0.18 at three quarters of the radius, 66 px, then
                // quickly to 0.55 at the rim. This keeps whatever is inside the bubble visible.
                c.FillCircle({96, 96}, 88,
                             Paint::Radial({96, 96}, 88,
                                           eng::Gradient({{0, Color::RGB(0x6fe3ff, 0.05f)},
                                                          {0.75f, Color::RGB(0x6fe3ff, 0.18f)},
                                                          {1, Color::RGB(0xb8f3ff, 0.55f)}})));
                c.StrokeCircle({96, 96}, 86, 4, Color::RGB(0xd8fbff, 0.85f));
                c.StrokeArc({96, 96}, 70, 200, 250, 6, Color{1, 1, 1, 0.6f});
            },
            128, {0.5f, 0.5f}, "ShieldBubble");
    }();
    return s;
}

// A kind or rank out of range falls back to 0 and not to the nearest valid value: Weapon(9, 3)
// returns the steel lance. The check must come before the lookup, as both numbers index the cache.
// Each of its 24 slots is filled on first use.
eng::SpriteRef Weapon(int kind, int rank) {
    static std::array<std::array<eng::SpriteRef, 3>, 8> cache;
    kind = kind < 0 || kind > 7 ? 0 : kind;
    rank = rank < 0 || rank > 2 ? 0 : rank;
    eng::SpriteRef& s = cache[static_cast<size_t>(kind)][static_cast<size_t>(rank)];
    if (!s) s = DrawWeapon(kind, rank);
    return s;
}

eng::SpriteRef ChargeGlow() {
    static eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            96, 96,
            [=](eng::PixelCanvas& c) {
                // The last stop is the cyan of the charge rifle's coils at zero alpha, so the glow
                // ends without a visible rim or a shift in hue. At 96 / 5 pixels per unit the
                // picture is 5 units across.
                c.FillCircle({48, 48}, 44,
                             Paint::Radial({48, 48}, 44,
                                           eng::Gradient({{0, Color{1, 1, 1, 0.95f}},
                                                          {0.35f, Color::RGB(0x7ff3ff, 0.7f)},
                                                          {1, Color::RGB(0x41e8ff, 0)}})));
            },
            96 / (5.0f), {0.5f, 0.5f}, "ChargeGlow");
    }();
    return s;
}

eng::SpriteRef Beam() {
    static eng::SpriteRef s = [] {
        // A long bright core in a soft cyan sheath, starting at the pivot and running to -x.
        return eng::MakePaintedSprite(
            512, 48,
            [=](eng::PixelCanvas& c) {
                // The shapes run to x = 512, the picture's right edge and the pivot, so that the
                // beam starts without a gap. At 512 / 75 pixels per unit it is 75 units long.
                c.Glow(Shape::RoundedRect({4, 16}, {508, 16}, 8), 14, Color::RGB(0x41e8ff, 0.7f));
                c.FillRoundedRect({4, 19}, {508, 10}, 5, Color{1, 1, 1, 1});
            },
            512 / 75.0f, {1, 0.5f}, "Beam");
    }();
    return s;
}

eng::SpriteRef AimLine() {
    static eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            256, 16,
            [=](eng::PixelCanvas& c) {
                for (int i = 0; i < 8; ++i) {
                    // x is the right end of a dash. The first covers 222 to 240 at alpha 0.55, the
                    // last 12 to 30 at 0.2, so the line fades with distance from the pivot at the
                    // right edge. More than eight dashes would run off the left side.
                    float x = 240 - i * 30.0f;
                    c.FillRoundedRect({x - 18, 5}, {18, 6}, 3, Color{1, 1, 1, 0.55f - i * 0.05f});
                }
            },
            256 / 14.0f, {1, 0.5f}, "AimLine");
    }();
    return s;
}

eng::SpriteRef Bullet() {
    static eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            48, 24,
            [=](eng::PixelCanvas& c) {
                c.Glow(Shape::RoundedRect({6, 7}, {36, 10}, 5), 6, Color::RGB(0xffb020, 0.8f));
                // The gradient runs from x = 8 to 40, the exact length of the core, turning from
                // pale yellow to white.
                c.FillRoundedRect(
                    {8, 8}, {32, 8}, 4,
                    Paint::Linear({8, 0}, {40, 0}, {Color::RGB(0xfff3b0), Color{1, 1, 1, 1}}));
            },
            96, {0.5f, 0.5f}, "Bullet");
    }();
    return s;
}

eng::SpriteRef DashStreak() {
    static eng::SpriteRef s = [] {
        // Speed lines trailing to the right of the pivot (the effect rotation turns them).
        return eng::MakePaintedSprite(
            160, 96,
            [=](eng::PixelCanvas& c) {
                const std::array<float, 4> ys{20, 40, 58, 76};
                // lens pairs with ys by index, so the two arrays must keep equal lengths. The
                // longest streak starts at x = 10, the shortest at 80, and each has its own
                // gradient so that it fades out completely at x = 150.
                const std::array<float, 4> lens{90, 140, 120, 70};
                for (size_t i = 0; i < ys.size(); ++i)
                    c.StrokeLine({150 - lens[i], ys[i]}, {150, ys[i]}, 7,
                                 Paint::Linear({150 - lens[i], 0}, {150, 0},
                                               {Color{1, 1, 1, 0.95f}, Color{1, 1, 1, 0}}));
            },
            128, {0.25f, 0.5f}, "DashStreak");
    }();
    return s;
}

eng::SpriteRef ShieldBurst() {
    static eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            192, 192,
            [=](eng::PixelCanvas& c) {
                // Canvas and scale match ShieldBubble, so the sizes compare directly: this ring
                // has a radius of 78 px against the bubble's 88. The glow goes first, and the
                // white line lies on top of it.
                c.Glow(Shape::Ring({96, 96}, 78, 10), 12, Color::RGB(0x8fefff, 0.9f));
                c.Stroke(Shape::Circle({96, 96}, 78), 5, Color{1, 1, 1, 1});
            },
            128, {0.5f, 0.5f}, "ShieldBurst");
    }();
    return s;
}

eng::SpriteRef Spark() {
    static eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            96, 96,
            [=](eng::PixelCanvas& c) {
                std::vector<Vec2> star;
                for (int i = 0; i < 16; ++i) {
                    float a = static_cast<float>(i) * eng::kPi / 8;
                    // Sixteen points alternate between radius 44 and 14, which makes eight spikes,
                    // 45 degrees apart. The first tip is at (92, 48), the next notch near (61,
                    // 53). An odd number of points would put two tips side by side.
                    float r = i % 2 == 0 ? 44.0f : 14.0f;
                    star.push_back({48 + r * std::cos(a), 48 + r * std::sin(a)});
                }
                c.Glow(Shape::Polygon(star), 8, Color::RGB(0xffc94d, 0.9f));
                c.FillPolygon(
                    star, Paint::Radial({48, 48}, 44, {Color{1, 1, 1, 1}, Color::RGB(0xffd35c)}));
            },
            96 / 5.0f, {0.5f, 0.5f}, "Spark");
    }();
    return s;
}

eng::SpriteRef Shadow() {
    static eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            96, 40,
            [=](eng::PixelCanvas& c) {
                // The gradient is round while the ellipse is flat. It fades to nothing at the left
                // and right ends, 44 px out, but keeps about 0.29 alpha at the top and bottom,
                // only 16 px from the centre.
                c.FillEllipse(
                    {48, 20}, {44, 16},
                    Paint::Radial({48, 20}, 44, {Color{0, 0, 0, 0.45f}, Color{0, 0, 0, 0}}));
            },
            128, {0.5f, 0.5f}, "Shadow");
    }();
    return s;
}

// Sets up the whole cycle on the first call and then picks a frame. Frame numbers past the end
// wrap around, so a caller can keep counting up.
eng::SpriteRef Dazed(int frame) {
    static const std::array<eng::SpriteRef, kDazedFrames> frames = [] {
        std::array<eng::SpriteRef, kDazedFrames> out;
        for (int f = 0; f < kDazedFrames; ++f) {
            auto paint = [f](PixelCanvas& c) {
                const Vec2 o{64, 26};
                const Vec2 orbit{44, 13};
                c.Stroke(Shape::Ellipse(o, orbit), 2, Color(1, 1, 1, 0.35f));
                // Three stars a third of the orbit apart; those at the back are smaller.
                for (int k = 0; k < 3; ++k) {
                    // Over the full set of frames each star travels only a third of the orbit, up
                    // to where the next one began. The stars look alike, so the jump from the last
                    // frame to the first does not show, and a third of the drawings is enough.
                    const float a = (static_cast<float>(k) / 3 +
                                     static_cast<float>(f) / (3.0f * kDazedFrames)) *
                                    2 * eng::kPi;
                    const Vec2 at{o.x + orbit.x * std::cos(a), o.y + orbit.y * std::sin(a)};
                    // The sine is -1 at the top of the orbit and 1 at the bottom, so the size goes
                    // from 11 at the back to 19 in front.
                    const float size = 15 + 4 * std::sin(a);
                    std::vector<Vec2> star;
                    for (int i = 0; i < 10; ++i) {
                        // Ten points, 36 degrees apart, alternate between tip and notch for a
                        // five-pointed star. Starting a quarter turn back makes the first tip
                        // point up.
                        const float t = static_cast<float>(i) * eng::kPi / 5 - eng::kPi / 2;
                        const float r = i % 2 == 0 ? size : size * 0.45f;
                        star.push_back({at.x + r * std::cos(t), at.y + r * std::sin(t)});
                    }
                    c.Glow(Shape::Polygon(star), 3, Color::RGB(0xffc94d, 0.7f));
                    c.FillPolygon(star, Color::RGB(0xffe27a));
                    c.Stroke(Shape::Polygon(star), 1.5f, Color::RGB(0x8a5a00, 0.9f));
                }
            };
            out[static_cast<size_t>(f)] =
                eng::MakePaintedSprite(128, 56, paint, 76, {0.5f, 0.5f}, "Dazed");
        }
        return out;
    }();
    // frame must be zero or more: % keeps a negative sign, and the cast would turn that into a
    // huge index.
    return frames[static_cast<size_t>(frame % kDazedFrames)];
}

}  // namespace content::player_art
