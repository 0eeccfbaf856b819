/*
 * Paints the bosses, their shots and the banner art from layered shapes and turns them into
 * sprites. Each look has a draw function that works in model units through a Kit, and its row in
 * kArts adds the picture extent and the solid box. Body hands that row to Draw, which sizes the
 * canvas, sets the pivot and passes the function on to MakePaintedSprite. BannerPicture runs the
 * same functions again at a smaller scale on one wide canvas. The thrown things and the beam skip
 * the Kit and are painted straight in canvas pixels, where y grows downwards.
 */
#include "content/boss/BossArt.h"

#include <array>
#include <cmath>
#include <string>

#include "content/monsters/MobArtKit.h"
#include "engine/render/PixelCanvas.h"

namespace content::bossart {

namespace {

using eng::Color;
using eng::Paint;
using eng::PixelCanvas;
using eng::Shape;
using mobart::Darker;
using mobart::Kit;
using mobart::Lighter;

// Sets the sharpness of the boss bodies without changing their size in the world: 320 model units
// are 3.2 world units, and so 256 pixels.
constexpr float kPixelsPerUnit = 80;
constexpr float kScale = kPixelsPerUnit / 100;  // model units are hundredths of a world unit
constexpr int kMargin = 10;                     // room round the picture for rims and glows

Color C(uint32_t hex) {
    return Color::RGB(hex);
}
const Color kInk = Color::RGB(0x1a1423);

// One row per look. The extent only sizes the canvas, while the box sets the pivot and is what
// SizeOf reports, so a horn or a cannon may reach outside the box but not far outside the extent.
struct Art {
    float width, height;  // picture extent in model units, feet at the bottom centre
    eng::Vec2 box;        // solid box in world units
    // Paints from back to front, since later shapes cover earlier ones; x runs from the middle and
    // y upwards from the feet.
    void (*draw)(Kit&, bool angry);
};

// A glowing eye: the bosses' eyes burn when they are about to strike.
void BurningEye(Kit& k, float x, float y, float r, Color iris, bool angry) {
    // The ink disc is 3 units wider than the eye and goes down first, so what still shows of it
    // forms the rim.
    k.Fill(k.Circle(x, y, r + 3), kInk);
    // Anger swaps the two tones: the pale eyeball takes a lightened iris colour and the iris turns
    // white, while the ink pupil stays.
    k.Fill(k.Circle(x, y, r), angry ? Lighter(iris, 0.5f) : C(0xfbfbf4));
    // Iris and pupil are shifted towards the left, the way the boss faces. The iris reaches 0.3r +
    // 0.55r = 0.85r from the centre, so it stays inside the eyeball.
    k.Fill(k.Circle(x - r * 0.3f, y, r * 0.55f), angry ? C(0xffffff) : iris);
    k.Fill(k.Circle(x - r * 0.3f, y, r * 0.25f), kInk);
    // The brow is lower at its front end (0.5r above the eye's centre) than at its back (1.3r),
    // which gives the frown.
    if (angry)
        k.Fill(k.Line(x - r * 1.2f, y + r * 0.5f, x + r * 1.1f, y + r * 1.3f, r * 0.5f), kInk);
}

void Toad(Kit& k, bool angry) {  // the magma toad: leaps, breathes fire, lays gas bombs
    Color skin = C(0xd8452b), skinDark = C(0x6a1410), belly = C(0xffc46b);
    // The hind leg comes before the trunk so that the trunk covers its top; the front feet come
    // after the trunk and lie over it.
    k.Body(k.Ellipse(70, 30, 56, 34), skin, skinDark);  // hind leg
    k.Body(k.Ellipse(0, 88, 140, 88), skin, skinDark);
    k.Fill(k.Ellipse(-40, 60, 84, 44), belly);
    // Lava cracks over the back.
    Color lava = angry ? C(0xfff07a) : C(0xffb02e);
    k.Fill(k.Line(10, 160, 40, 130, 7), lava);
    k.Fill(k.Line(40, 130, 34, 104, 6), lava);
    k.Fill(k.Line(70, 150, 96, 118, 6), lava);
    k.Fill(k.Line(96, 118, 120, 110, 5), lava);
    k.Fill(k.Line(-30, 166, -4, 144, 6), lava);
    k.Body(k.Ellipse(-94, 22, 34, 20), skin, skinDark, 4);  // front foot
    k.Body(k.Ellipse(-6, 20, 30, 18), skin, skinDark, 4);
    k.Body(k.Circle(-70, 168, 30), skin, skinDark);  // eye bumps
    k.Body(k.Circle(-4, 176, 30), skin, skinDark);
    BurningEye(k, -72, 172, 17, C(0xd22a00), angry);
    BurningEye(k, -6, 180, 17, C(0xd22a00), angry);
    if (angry) {
        // The open mouth replaces the closed arc of the calm picture.
        Shape mouth = k.Ellipse(-84, 96, 52, 26);
        k.Fill(mouth.Expanded(4), kInk);
        // Shapes from the Kit take model units, but a Paint takes canvas pixels. That is why the
        // centre goes through k.P and the radius is multiplied by kScale, giving 40 pixels.
        k.Fill(mouth, Paint::Radial(k.P(-96, 96), 50 * kScale, {C(0xfff2a0), C(0xff5a14)}));
    } else {
        k.Fill(k.Arc(-70, 150, 70, 200, 300, 6), kInk);
    }
}

void Eye(Kit& k, bool angry) {  // the crystal eye: rings of bullets from the centre
    Color crystal = C(0x6ff3ff), crystalDark = C(0x0d5f8a);
    // Five shards 72 degrees apart, starting at 18, on a flat ellipse of 110 by 22 units. For i =
    // 3 the angle is 234 degrees, so y is about 22 and the lower tip about -8: some 6 pixels below
    // the feet, inside the 10 pixel margin. They are drawn before the gem, which covers the middle
    // one's upper part.
    for (int i = 0; i < 5; ++i) {  // shards orbiting under it
        float a = (static_cast<float>(i) * 72 + 18) * eng::kDeg2Rad;
        float x = std::cos(a) * 110, y = 40 + std::sin(a) * 22;
        k.Body(k.Poly({{x - 14, y}, {x, y + 34}, {x + 14, y}, {x, y - 30}}), C(0xc9fbff),
               crystalDark, 3);
    }
    Shape gem = k.Poly({{0, 40}, {104, 150}, {72, 256}, {0, 290}, {-72, 256}, {-104, 150}});
    k.Body(gem, crystal, crystalDark, 6);
    // Two see-through white facets reuse corners of the gem's outline, so moving a corner of the
    // gem means moving it here too.
    k.Fill(k.Poly({{0, 40}, {-104, 150}, {-40, 160}}), Color(1, 1, 1, 0.25f));
    k.Fill(k.Poly({{-72, 256}, {0, 290}, {-20, 220}}), Color(1, 1, 1, 0.35f));
    // This eye is built by hand and not by BurningEye: anger opens it from 40 to 48 units of half
    // height and turns the iris from blue to red. The iris sits 12 units left of the eye's centre
    // to look ahead.
    Shape eye = k.Ellipse(-6, 168, 62, angry ? 48 : 40);
    k.Fill(eye.Expanded(6), kInk);
    k.Fill(eye, angry ? C(0xfff4c2) : C(0xfbfbf4));
    Color iris = angry ? C(0xff3b6b) : C(0x2b59ff);
    k.Fill(k.Circle(-18, 166, 26), iris);
    k.Fill(k.Circle(-18, 166, 12), kInk);
    k.Fill(k.Circle(-26, 176, 6), Color(1, 1, 1, 0.95f));
}

void Beetle(Kit& k, bool angry) {  // the spike beetle: dashes and leaves spikes behind
    Color shell = C(0x2f8f4e), shellDark = C(0x0f3a22), gold = C(0xe8c04a);
    for (float x : {-80.0f, -10.0f, 60.0f}) k.Fill(k.Line(x, 40, x - 26, 0, 12), kInk);  // legs
    Shape back = k.Ellipse(30, 96, 120, 82);
    k.Body(back, shell, shellDark, 6);
    k.Fill(k.Line(30, 176, 30, 22, 6), shellDark);    // the split of the wing cases
    for (float x : {-40.0f, 10.0f, 60.0f, 110.0f}) {  // spikes along the back
        // Lowers the spikes' feet away from the shell's centre at x = 30 to follow its curve: 160
        // - 70 * 0.45 = 128.5 for x = -40, and 151 for x = 10. The feet lie within the shell and
        // the tips, 40 higher, stick out of it.
        float y = 160 - std::abs(x - 30) * 0.45f;
        k.Body(k.Poly({{x - 14, y}, {x + 14, y}, {x + 2, y + 40}}), C(0xfff4d6), C(0xb0a070), 3);
    }
    k.Fill(k.Ellipse(70, 120, 20, 12, 30), Color(1, 1, 1, 0.3f));
    Shape head = k.Ellipse(-96, 70, 52, 44);
    k.Body(head, C(0x3b3b46), C(0x14141c));
    k.Body(k.Poly({{-120, 96}, {-96, 110}, {-160, 186}}), gold, C(0x8a6a10), 4);  // horn
    BurningEye(k, -112, 80, 11, C(0x39ff6a), angry);
    k.Fill(k.Line(-146, 40, -124, 54, 6), gold);  // mandibles
    k.Fill(k.Line(-146, 30, -120, 36, 6), gold);
}

void Armadillo(Kit& k, bool angry) {  // the boulder armadillo: rolls at the player
    Color plate = C(0xa8927a), plateDark = C(0x4e3b2c), skin = C(0xe3b48f);
    k.Body(k.Box(-90, 0, -50, 50, 14), skin, Darker(skin, 0.45f), 4);
    k.Body(k.Box(50, 0, 90, 50, 14), skin, Darker(skin, 0.45f), 4);
    // Only the box's lower edge cuts anything: the ellipse spans -120 to 140 across and -40 to 200
    // in height, so the intersection slices it flat at y = 30 and leaves the legs showing below.
    Shape shell = Shape::Intersect(k.Ellipse(10, 80, 130, 120), k.Box(-130, 30, 150, 210));
    k.Body(shell, plate, plateDark, 6);
    for (float x : {-60.0f, -10.0f, 40.0f, 90.0f}) k.Fill(k.Line(x, 40, x + 10, 196, 6), plateDark);
    k.Fill(k.Ellipse(-20, 170, 40, 14), Color(1, 1, 1, 0.25f));
    k.Body(k.Ellipse(-132, 80, 46, 36, -15), skin, Darker(skin, 0.45f));     // head
    k.Body(k.Ellipse(-110, 124, 14, 26, 20), skin, Darker(skin, 0.45f), 3);  // ear
    BurningEye(k, -138, 92, 10, C(0x7a3a00), angry);
    // The nose ends at x = -180, exactly half of the 360 unit extent in kArts; a longer snout
    // needs a wider row there.
    k.Fill(k.Circle(-174, 70, 6), kInk);
    if (angry) k.Fill(k.Line(-170, 56, -140, 52, 5), kInk);
}

void Spider(Kit& k, bool angry) {  // the web matriarch: stands and throws webs
    Color body = C(0x5a2a8a), bodyDark = C(0x1c0a30), mark = C(0xff3b5c);
    // The legs go down before the abdomen and the front body, which hide the places where they
    // join.
    for (int side = -1; side <= 1; side += 2)  // four legs a side
        for (int i = 0; i < 4; ++i) {
            // Each further leg starts, bends and lands farther out, with a higher knee. For side =
            // 1 and i = 3 it starts at x = 78, bends at (163.2, 186) and lands at 204; with half
            // the line's width that makes 210, half of the 420 unit extent.
            float x0 = side * (30.0f + i * 16), x1 = side * (120.0f + i * 28);
            float knee = 150 + i * 12.0f;
            k.Fill(k.Line(x0, 110, x1 * 0.8f, knee, 14), bodyDark);
            k.Fill(k.Line(x1 * 0.8f, knee, x1, 0, 12), bodyDark);
            k.Fill(k.Circle(x1 * 0.8f, knee, 9), C(0x8a4ac0));
        }
    Shape abdomen = k.Ellipse(50, 140, 96, 84);
    k.Body(abdomen, body, bodyDark, 6);
    k.Fill(k.Poly({{50, 190}, {74, 150}, {50, 110}, {26, 150}}), mark);  // hourglass
    k.Body(k.Ellipse(-60, 110, 62, 52), C(0x6e3aa0), bodyDark);
    for (float x : {-96.0f, -72.0f, -48.0f})
        k.Fill(k.Circle(x, 124, 9), angry ? C(0xffee58) : C(0xff4d6d));
    for (float x : {-86.0f, -60.0f}) k.Fill(k.Circle(x, 102, 6), angry ? C(0xffee58) : C(0xff4d6d));
    k.Body(k.Poly({{-100, 74}, {-84, 74}, {-96, 40}}), C(0xfff4d6), C(0xb0a070), 3);  // fangs
    k.Body(k.Poly({{-70, 74}, {-54, 74}, {-64, 40}}), C(0xfff4d6), C(0xb0a070), 3);
}

void Knight(Kit& k, bool angry) {  // the iron knight: charges close in, fires its cannon far off
    Color steel = C(0xb8c6d8), steelDark = C(0x3a4a60), red = C(0xc8283c), gold = C(0xf2c14e);
    // The shield, slung on its back.
    Shape shield = k.Poly({{40, 250}, {120, 250}, {120, 130}, {80, 80}, {40, 130}});
    // Drawn first so that the body covers its inner edge.
    k.Body(shield, C(0xe8eef6), C(0x6c7a89), 6);
    k.Fill(k.Poly({{80, 230}, {100, 190}, {80, 110}, {60, 190}}), red);
    k.Body(k.Box(-50, 0, -12, 80, 10), steelDark, Darker(steelDark, 0.4f), 4);
    k.Body(k.Box(12, 0, 50, 80, 10), steelDark, Darker(steelDark, 0.4f), 4);
    k.Body(k.Box(-66, 70, 66, 210, 30), steel, steelDark);
    k.Fill(k.Box(-66, 120, 66, 134), gold);
    k.Body(k.Box(-46, 206, 42, 300, 26), steel, steelDark);  // helmet
    k.Fill(k.Box(-42, 244, 30, 262, 5), kInk);               // visor
    Color visor = angry ? C(0xff5a3a) : C(0x7dfcff);
    // Two lit slits on the dark visor slot; anger only changes their colour.
    k.Fill(k.Box(-36, 249, -8, 257, 3), visor);
    k.Fill(k.Box(0, 249, 24, 257, 3), visor);
    k.Body(k.Poly({{0, 300}, {20, 300}, {70, 360}, {40, 360}}), red, Darker(red, 0.5f),
           3);  // plume
    // The cannon arm, held out in front.
    k.Body(k.Circle(-30, 170, 30), steel, steelDark, 4);
    k.Body(k.Box(-136, 146, -20, 190, 14), C(0x5a6a80), C(0x1e2836), 5);
    k.Body(k.Box(-150, 140, -124, 196, 8), C(0x8a9ab0), C(0x2a3646), 4);
    // The muzzle is dark while calm and glows when angry. Its left edge at -167 is the picture's
    // farthest point, close to the extent's half width of 170.
    k.Fill(k.Circle(-150, 168, 17), angry ? C(0xffd65a) : kInk);
}

void Colossus(Kit& k, bool angry) {  // the storm colossus: the last boss
    // The chest lines, the core and the eyes all use the rune colour, so this one choice makes the
    // whole calm or angry look.
    Color stone = C(0x3b4a7a), stoneDark = C(0x111833), rune = angry ? C(0xfff07a) : C(0x5ee8ff);
    k.Body(k.Box(-70, 0, -20, 90, 16), stoneDark, Darker(stoneDark, 0.3f), 5);
    k.Body(k.Box(20, 0, 70, 90, 16), stoneDark, Darker(stoneDark, 0.3f), 5);
    k.Body(k.Ellipse(-128, 200, 40, 88, -12), stone, stoneDark);  // arms
    k.Body(k.Ellipse(124, 196, 40, 88, 12), stone, stoneDark);
    k.Body(k.Box(-104, 80, 104, 290, 50), stone, stoneDark);
    // Each row is the x and y of a line's start and then of its end. The first three rows join end
    // to end into one jagged bolt; the fourth is a separate stroke.
    for (auto [x0, y0, x1, y1] : std::array<std::array<float, 4>, 4>{
             {{-60, 250, -20, 200}, {-20, 200, 10, 230}, {10, 230, 60, 160}, {-40, 150, 30, 110}}})
        k.Fill(k.Line(x0, y0, x1, y1, 9), rune);
    k.Fill(k.Circle(0, 190, 22), rune);
    k.Body(k.Box(-56, 280, 52, 360, 24), stone, stoneDark);                             // head
    k.Body(k.Poly({{-56, 340}, {-40, 356}, {-92, 420}}), C(0xfff4d6), C(0xc9b48a), 4);  // horns
    k.Body(k.Poly({{40, 356}, {52, 340}, {84, 420}}), C(0xfff4d6), C(0xc9b48a), 4);
    for (float x : {-36.0f, -8.0f, 20.0f})  // crown
        k.Body(k.Poly({{x - 12, 356}, {x + 12, 356}, {x, 392}}), C(0xffd65a), C(0xa07010), 3);
    k.Fill(k.Box(-44, 310, 36, 330, 6), kInk);
    k.Fill(k.Circle(-24, 320, 8), rune);
    k.Fill(k.Circle(12, 320, 8), rune);
}

void Queen(Kit& k, bool angry) {  // the queen: stands while her beam sweeps the floor
    Color gown = C(0xe0509a), gownDark = C(0x6a1048), gold = C(0xffd65a);
    k.Body(k.Poly({{-84, 0}, {84, 0}, {40, 150}, {-40, 150}}), gown, gownDark);
    k.Fill(k.Box(-84, 0, 84, 14), gold);
    k.Body(k.Ellipse(70, 170, 54, 26, 30), C(0xfbe2ff), C(0xa070c0), 3);  // wings
    k.Body(k.Ellipse(80, 130, 44, 20, -10), C(0xfbe2ff), C(0xa070c0), 3);
    // The bodice comes after the gown and the wings to cover the gown's top edge and the wing
    // roots.
    k.Body(k.Box(-36, 140, 36, 196, 16), C(0xff7ab8), gownDark);
    k.Body(k.Circle(-4, 222, 36), C(0xffe0d0), C(0xc89080));
    k.Eye(-18, 226, 7);
    k.Eye(8, 226, 7);
    k.Mouth(-6, 206, 16);
    if (angry) k.Fill(k.Line(-28, 238, 18, 236, 4), kInk);
    Shape crown =
        k.Poly({{-34, 250}, {30, 250}, {38, 290}, {18, 268}, {-2, 296}, {-22, 268}, {-42, 290}});
    k.Body(crown, gold, C(0xa07010), 4);
    k.Fill(k.Circle(-2, 270, 6), C(0x5ee8ff));
}

// Rows stand in the order of Look, because ArtOf uses the enum value as the index. A new look
// needs its enum entry, its row at the same place and a higher kLooks. Example: the knight's
// picture is 3.4 by 3.7 world units but its box only 2 by 3, as the shield, cannon and plume are
// not solid.
const Art kArts[kLooks] = {
    {320, 230, {3.0f, 2.0f}, Toad},     {260, 300, {2.2f, 2.6f}, Eye},
    {340, 200, {3.0f, 1.9f}, Beetle},   {360, 220, {2.8f, 2.0f}, Armadillo},
    {420, 240, {3.0f, 2.0f}, Spider},   {340, 370, {2.0f, 3.0f}, Knight},
    {320, 430, {2.8f, 3.6f}, Colossus}, {200, 300, {1.5f, 2.4f}, Queen},
};

const Art& ArtOf(Look look) {
    return kArts[static_cast<int>(look)];
}

// A picture of `width` x `height` model units, feet at the bottom centre, pivoted on the
// centre of a box of `boxHeight` world units standing on the feet.
eng::SpriteRef Draw(float width, float height, float boxHeight, void (*draw)(Kit&, bool),
                    bool angry, const std::string& name) {
    // Extent in pixels plus the margin on both sides: the toad's 320 by 230 units become 276 by
    // 204 pixels.
    int w = static_cast<int>(width * kScale) + 2 * kMargin;
    int h = static_cast<int>(height * kScale) + 2 * kMargin;
    // Captures by value, so the painter does not depend on this call's locals when it runs.
    auto paint = [w, h, draw, angry](PixelCanvas& canvas) {
        // Puts the Kit's origin, the feet, in the middle of the canvas and one margin above its
        // lower edge.
        Kit kit(canvas, w * 0.5f, static_cast<float>(h - kMargin), kScale, angry);
        draw(kit, angry);
    };
    // The pivot is a fraction of the height counted from the bottom, so it starts from the margin
    // under the feet. For the toad, (10 + 2 * 0.5 * 80) / 204 is about 0.44, which leaves the feet
    // exactly half a box, one world unit, below the pivot.
    float pivotY = (kMargin + boxHeight * 0.5f * kPixelsPerUnit) / static_cast<float>(h);
    return eng::MakePaintedSprite(w, h, paint, kPixelsPerUnit, {0.5f, pivotY}, name);
}

void Ball(Kit& k, bool) {
    Color plate = C(0xa8927a), plateDark = C(0x4e3b2c);
    Shape ball = k.Circle(0, 100, 100);
    k.Body(ball, plate, plateDark, 6);
    // The sine gives the plate seams different sizes from evenly spaced angles: 54, about 102 and
    // about 81.
    for (float a : {30.0f, 80.0f, 130.0f})
        k.Fill(k.Arc(0, 100, 100 * std::sin(a * eng::kDeg2Rad) + 4, 200, 340, 6), plateDark);
    k.Fill(k.Ellipse(-30, 150, 36, 14, 20), Color(1, 1, 1, 0.3f));
}

}  // namespace

// Reads the table only, so asking for a size paints nothing.
LookSize SizeOf(Look look) {
    return {ArtOf(look).box};
}

eng::SpriteRef Body(Look look, bool angry) {
    // One slot per look and mood, filled on first request; later calls return the same sprite.
    static std::array<std::array<eng::SpriteRef, 2>, kLooks> cache;
    eng::SpriteRef& slot = cache[static_cast<size_t>(look)][angry ? 1 : 0];
    if (!slot) {
        const Art& art = ArtOf(look);
        slot = Draw(art.width, art.height, art.box.y, art.draw, angry,
                    "boss" + std::to_string(static_cast<int>(look)));
    }
    return slot;
}

eng::SpriteRef Curled() {
    // Borrows the armadillo's box height so both pictures stand on the same floor line. With a box
    // 2 units high the pivot is 1 unit above the feet, which is the ball's centre (100 model
    // units), so turning the object spins the ball in place.
    static const eng::SpriteRef s =
        Draw(200, 200, ArtOf(Look::Armadillo).box.y, Ball, true, "bossball");
    return s;
}

eng::SpriteRef BeamHolder() {
    static const eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            104, 104,
            [=](eng::PixelCanvas& c) {
                // The halo's paint reaches zero alpha at 46 pixels, the disc's 30 plus the spread
                // of 16, so it ends without a visible edge.
                c.Glow(Shape::Circle({52, 52}, 30), 16,
                       Paint::Radial({52, 52}, 46, {C(0xffb8f0), C(0xe0509a).withAlpha(0)}));
                c.Fill(Shape::Circle({52, 52}, 30).Expanded(3), kInk);
                c.Fill(Shape::Circle({52, 52}, 30),
                       Paint::Radial({44, 42}, 36, {C(0xffe8a8), C(0xd08a10)}));
                c.Fill(Shape::Ellipse({52, 52}, {20, 14}), C(0xfbfbf4));
                c.Fill(Shape::Circle({52, 52}, 9), C(0xe0207a));
                c.Fill(Shape::Circle({52, 52}, 4), kInk);
                // One spike above and one below: the test on y points the tip outwards, to 2 and
                // to 102, just inside the 104 pixel canvas.
                for (float y : {14.0f, 90.0f})
                    c.Fill(Shape::Polygon({{40, y}, {64, y}, {52, y < 50 ? y - 12 : y + 12}}),
                           C(0xffd65a));
            },
            60, {0.5f, 0.5f}, "beamholder");
    }();
    return s;
}

eng::SpriteRef BeamRay() {
    static const eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            16, 64,
            [=](eng::PixelCanvas& c) {
                // The gradient runs only from top to bottom, with its white core in the middle row
                // and clear edges, so stretching the ray along x does not change its look.
                c.Fill(Shape::Rect({0, 0}, {16, 64}),
                       Paint::Linear({0, 0}, {0, 64},
                                     eng::Gradient({{0, C(0xe0509a).withAlpha(0)},
                                                    {0.3f, C(0xff5ab8)},
                                                    {0.5f, C(0xffffff)},
                                                    {0.7f, C(0xff5ab8)},
                                                    {1, C(0xe0509a).withAlpha(0)}})));
            },
            16, {0.5f, 0.5f}, "beamray");
    }();
    return s;
}

eng::SpriteRef WarningLine() {
    static const eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            16, 16,
            [=](eng::PixelCanvas& c) {
                // A 4 pixel strip centred on the pivot (rows 6 to 10 of 16): a quarter of a world
                // unit thick before the object's scale.
                c.Fill(Shape::Rect({0, 6}, {16, 4}), C(0xff3b7a).withAlpha(0.8f));
            },
            16, {0.5f, 0.5f}, "beamwarning");
    }();
    return s;
}

eng::SpriteRef Fireball() {
    static const eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            72, 48,
            [=](eng::PixelCanvas& c) {
                // The halo fills the canvas to the right edge (44 + 18 + 10 = 72) and in height
                // (24 + 14 + 10 = 48), so a larger ball needs a larger canvas.
                c.Glow(Shape::Ellipse({44, 24}, {18, 14}), 10,
                       Paint::Radial({44, 24}, 30, {C(0xfff2a0), C(0xff5a14).withAlpha(0)}));
                // The tail tapers to the left, so an unrotated fireball points right, unlike the
                // bosses.
                c.Fill(Shape::Polygon({{6, 24}, {34, 10}, {34, 38}}), C(0xff7a1a).withAlpha(0.8f));
                c.Fill(Shape::Ellipse({44, 24}, {16, 13}),
                       Paint::Radial({48, 22}, 16, {C(0xfffbe0), C(0xff8a1a)}));
            },
            60, {0.5f, 0.5f}, "fireball");
    }();
    return s;
}

eng::SpriteRef GasBomb() {
    static const eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            96, 96,
            [=](eng::PixelCanvas& c) {
                c.Fill(Shape::Ellipse({48, 78}, {34, 10}), Color(0, 0, 0, 0.35f));
                c.Fill(Shape::Circle({48, 50}, 30).Expanded(4), kInk);
                // A radius of 30 pixels at 60 per unit is 0.5 world units, equal to the trigger
                // radius in FireBombTemplate; change them together.
                c.Fill(Shape::Circle({48, 50}, 30),
                       Paint::Radial({38, 40}, 36, {C(0xc6ff6a), C(0x3f8a1a)}));
                c.Fill(Shape::Segment({48, 20}, {58, 8}, 5), C(0x6a4a2a));
                c.Fill(Shape::Circle({60, 7}, 5), C(0xffd65a));
                // A skull: this one goes off.
                c.Fill(Shape::Circle({48, 48}, 12), C(0xf4f4e8));
                c.Fill(Shape::Rect({42, 56}, {12, 8}), C(0xf4f4e8));
                c.Fill(Shape::Circle({43, 47}, 4), kInk);
                c.Fill(Shape::Circle({53, 47}, 4), kInk);
            },
            60, {0.5f, 0.5f}, "gasbomb");
    }();
    return s;
}

eng::SpriteRef Blast() {
    static const eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            180, 180,
            [=](eng::PixelCanvas& c) {
                c.Glow(Shape::Circle({90, 90}, 60), 24,
                       Paint::Radial({90, 90}, 84, {C(0xfff2a0), C(0xff5a14).withAlpha(0.1f)}));
                // Eight puffs 45 degrees apart on a ring of 48 pixels. Neighbours are about 37
                // pixels apart and 44 wide, so they merge into one ragged ring, and the pale core
                // then covers its middle.
                for (int i = 0; i < 8; ++i) {
                    float a = static_cast<float>(i) * 45 * eng::kDeg2Rad;
                    c.Fill(Shape::Circle({90 + std::cos(a) * 48, 90 + std::sin(a) * 48}, 22),
                           C(0xffb02e).withAlpha(0.85f));
                }
                c.Fill(Shape::Circle({90, 90}, 40), C(0xfffbe0));
            },
            40, {0.5f, 0.5f}, "blast");
    }();
    return s;
}

eng::SpriteRef BigShot() {
    static const eng::SpriteRef s = [] {
        return eng::MakePaintedSprite(
            64, 64,
            [=](eng::PixelCanvas& c) {
                c.Glow(Shape::Circle({32, 32}, 16), 14,
                       Paint::Radial({32, 32}, 30, {C(0xfff0ff), C(0xc040ff).withAlpha(0)}));
                c.Fill(Shape::Circle({32, 32}, 16).Expanded(3), C(0x3a0a5a));
                // The bright core is 0.2 world units in radius and its dark rim about 0.24;
                // BossBulletTemplate's collider of 0.22 lies between the two.
                c.Fill(Shape::Circle({32, 32}, 16),
                       Paint::Radial({27, 27}, 18, {C(0xffffff), C(0xd070ff)}));
            },
            80, {0.5f, 0.5f}, "bossbullet");
    }();
    return s;
}

// No static keeps the result, because the colour is the caller's: every call asks for a sprite, so
// code that uses one often should hold on to it.
eng::SpriteRef Glow(Color colour) {
    return eng::MakePaintedSprite(
        64, 64,
        [=](eng::PixelCanvas& c) {
            // The paint fades to clear exactly at the disc's edge, 32 pixels or half a world unit
            // from the centre.
            c.Fill(Shape::Circle({32, 32}, 32),
                   Paint::Radial({32, 32}, 32, {colour, colour.withAlpha(0)}));
        },
        64, {0.5f, 0.5f}, "glow");
}

eng::SpriteRef BannerPicture(int round) {
    static std::array<eng::SpriteRef, 5> cache;
    // `round` counts from 0 to 4 and is used directly as the index here and into the plates; it is
    // not the game's round number, so callers pass 0 for round 20.
    eng::SpriteRef& slot = cache[static_cast<size_t>(round)];
    if (slot) return slot;
    // The round's boss (or bosses) over a ribbon in their colours.
    struct Plate {
        Look first;
        // An int and not a Look, because the enum has no value for "no second boss".
        int second;  // a Look, or -1
        uint32_t light, dark;
    };
    // Static, so the table still exists when the painter below runs, long after this call has
    // returned.
    static const Plate plates[5] = {
        {Look::Toad, -1, 0xff8a4a, 0x5a1008},
        {Look::Eye, static_cast<int>(Look::Beetle), 0x5ee8ff, 0x0a3a30},
        {Look::Spider, -1, 0xc080ff, 0x24083a},
        {Look::Knight, -1, 0xc8d6e8, 0x2a1018},
        {Look::Armadillo, static_cast<int>(Look::Colossus), 0x7a8aff, 0x0a0e24},
    };
    const int w = 640, h = 200;
    // Drawn when first shown: a headless run never draws it.
    auto draw = [round] {
        const Plate& p = plates[round];
        PixelCanvas c(w, h);
        Shape ribbon = Shape::Polygon(
            {{30, 40}, {w - 30.0f, 40}, {w - 4.0f, 100}, {w - 30.0f, 160}, {30, 160}, {4, 100}});
        c.Fill(ribbon.Expanded(6), kInk.withAlpha(0.9f));
        // The gradient's ends match the ribbon's top and bottom at y = 40 and 160; move them
        // together.
        c.Fill(ribbon, Paint::Linear({0, 40}, {0, 160}, {C(p.light), C(p.dark)}));
        c.Stroke(ribbon.Expanded(-8), 3, C(0xffd65a).withAlpha(0.8f));
        auto portrait = [&](Look look, float cx, float size) {
            const Art& art = ArtOf(look);
            // Fits the longer side of the extent into `size` pixels: the toad gets 190 / 320,
            // about 0.59 pixels per unit, and the colossus 170 / 430, about 0.4. Paired bosses
            // therefore look about equally big here, whatever their size in play.
            float scale = size / std::fmax(art.width, art.height);
            PixelCanvas& canvas = c;
            // The feet stand at y = 188, below the ribbon's edge at 160, and the portraits use the
            // angry look.
            Kit kit(canvas, cx, 188, scale, true);
            art.draw(kit, true);
        };
        if (p.second < 0) {
            portrait(p.first, w * 0.5f, 190);
        } else {
            // Centres at about 230 and 410 are some 179 pixels apart, so two portraits of at most
            // 170 pixels keep clear of each other.
            portrait(p.first, w * 0.36f, 170);
            portrait(static_cast<Look>(p.second), w * 0.64f, 170);
        }
        return c.Take();
    };
    // The slot is filled now with a sprite that has yet to be painted, so building the banner for
    // all five rounds costs no drawing.
    slot = eng::MakeLazySprite(w, h, draw, 100, {0.5f, 0.5f}, "bossbanner" + std::to_string(round));
    return slot;
}

}  // namespace content::bossart
