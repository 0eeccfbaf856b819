// The twenty monster kinds, drawn facing left. Families by colour and shape: slimes for the
// plain lungers (green, blue, red, purple for the splitter and its parts), stone for the slow
// and the standing, a bomb for the one that bursts, a wasp for the quick one, beasts for the
// chargers, a plant for the shooter, robed and armoured folk for the armed kinds.
#include "content/monsters/MobArt.h"
#include "content/monsters/MobArtKit.h"

namespace content::mobart {

namespace {

using eng::Color;
using eng::Shape;
using eng::Vec2;

Color C(uint32_t hex) {
    return Color::RGB(hex);
}
const Color kInk = Color::RGB(0x1a1423);

// Shared slime shape, in hundredths of a world unit with y up from the feet. The slab at the base
// is slightly wider than the dome and makes it sit flat. The dome spans -0.08 h to 0.92 h; for h =
// 80 that is -6.4 to 73.6, and the small dip below the feet uses the room kept under them on the
// canvas.
void Slime(Kit& k, float w, float h, Color light, Color dark) {
    Shape body = Shape::Union(k.Ellipse(0, h * 0.42f, w * 0.5f, h * 0.5f),
                              k.Box(-w * 0.52f, 0, w * 0.52f, h * 0.3f, h * 0.14f));
    k.Body(body, light, dark);
    k.Fill(k.Ellipse(-w * 0.2f, h * 0.72f, w * 0.14f, h * 0.08f, 20), Color(1, 1, 1, 0.55f));
}

void Kind0(Kit& k) {  // sprout slime
    // The slime goes first, because everything after it is painted on top.
    Slime(k, 96, 80, C(0xa8ec6a), C(0x2e8b57));
    k.Fill(k.Line(4, 78, 8, 96, 5), C(0x3d7a2a));
    k.Body(k.Ellipse(-6, 98, 13, 6, 25), C(0x9be15d), C(0x3d8b37), 3);
    k.Body(k.Ellipse(20, 96, 12, 6, -25), C(0x9be15d), C(0x3d8b37), 3);
    // The eyes at -26 and 2 centre on -12, the x the mouth also gets. Shifting the whole face left
    // of 0 is what turns it to the left; most kinds below do the same.
    k.Eye(-26, 44, 11);
    k.Eye(2, 44, 11);
    k.Mouth(-12, 24, 22);
}

void Kind7(Kit& k) {  // frost slime
    Slime(k, 96, 78, C(0xb5e6ff), C(0x2a6fdb));
    for (float x : {-24.0f, 0.0f, 22.0f}) {
        // The middle spike is taller, 30 against 20. The exact comparison holds because x comes
        // straight from the list. The bases at y = 66 lie under the slime's top of about 72, so no
        // gap shows.
        float t = x == 0 ? 30.0f : 20.0f;
        k.Body(k.Poly({{x - 9, 66}, {x + 9, 66}, {x, 66 + t}}), C(0xf0fbff), C(0x8fc8f0), 3);
    }
    k.Eye(-26, 42, 10, C(0x153a7a));
    k.Eye(2, 42, 10, C(0x153a7a));
    k.Mouth(-12, 22, 20);
}

void Kind8(Kit& k) {  // rock tortoise: slow, heavy
    Shape shell = k.Box(-56, 10, 56, 86, 30);
    k.Body(shell, C(0xc4b39a), C(0x6b5a48), 6);
    // The first two strokes share the point (-10, 50) and read as one bent crack.
    k.Fill(k.Line(-30, 70, -10, 50, 4), Darker(C(0x6b5a48), 0.3f));
    k.Fill(k.Line(-10, 50, 10, 62, 4), Darker(C(0x6b5a48), 0.3f));
    k.Fill(k.Line(20, 80, 34, 44, 4), Darker(C(0x6b5a48), 0.3f));
    k.Fill(k.Ellipse(18, 84, 22, 8), C(0x6f9a4a));
    // The feet are painted over the shell, whose lower edge is at y = 10, and carry the body down
    // to the ground.
    k.Body(k.Box(-48, 0, -28, 16, 6), C(0x8a7a66), C(0x4e4034), 4);
    k.Body(k.Box(28, 0, 48, 16, 6), C(0x8a7a66), C(0x4e4034), 4);
    // Slit eyes under a heavy brow.
    k.Fill(k.Box(-46, 42, -22, 50, 3), kInk);
    k.Fill(k.Box(-14, 42, 10, 50, 3), kInk);
    // The slits centre on x = -34 and -2; the pupils sit 4 further left, so the gaze goes left.
    k.Fill(k.Circle(-38, 46, 3), C(0xffd54a));
    k.Fill(k.Circle(-6, 46, 3), C(0xffd54a));
    k.Fill(k.Line(-48, 56, -4, 60, 5), Darker(C(0x6b5a48), 0.35f));
}

void Kind9(Kit& k) {  // horned brute slime: the heavy knock
    Slime(k, 100, 80, C(0xff9a8a), C(0xb3202a));
    // The horns mirror each other about x = 0, unlike the face, with their tips at 54 on either
    // side.
    k.Body(k.Poly({{-40, 64}, {-24, 70}, {-54, 104}}), C(0xfff4d6), C(0xc9b48a), 3);
    k.Body(k.Poly({{24, 70}, {40, 64}, {54, 104}}), C(0xfff4d6), C(0xc9b48a), 3);
    k.Eye(-26, 44, 10);
    k.Eye(4, 44, 10);
    // The brows slope down towards the middle for a scowl in every pose.
    k.Fill(k.Line(-38, 56, -16, 50, 5), kInk);
    k.Fill(k.Line(-6, 50, 16, 56, 5), kInk);
    k.Mouth(-10, 22, 26, true);
}

void Kind10(Kit& k) {  // big jelly: splits in three when it dies
    // Same two body colours as Kind19, so that the parts look torn from this one. Change both
    // together.
    Slime(k, 124, 96, C(0xe2b8ff), C(0x7b2cbf));
    k.Fill(k.Circle(22, 30, 9), Color(1, 1, 1, 0.35f));
    k.Fill(k.Circle(34, 52, 6), Color(1, 1, 1, 0.3f));
    k.Fill(k.Circle(-40, 22, 7), Color(1, 1, 1, 0.3f));
    k.Fill(k.Circle(10, 72, 5), Color(1, 1, 1, 0.3f));
    k.Eye(-32, 52, 12, C(0x3b0a5e));
    k.Eye(0, 52, 12, C(0x3b0a5e));
    k.Mouth(-16, 28, 26);
}

void Kind19(Kit& k) {  // a part of the big jelly
    // Under half the size of the big jelly, with a single bubble and no mouth.
    Slime(k, 56, 46, C(0xe2b8ff), C(0x7b2cbf));
    k.Fill(k.Circle(12, 16, 5), Color(1, 1, 1, 0.35f));
    k.Eye(-14, 24, 7, C(0x3b0a5e));
    k.Eye(4, 24, 7, C(0x3b0a5e));
}

void Kind11(Kit& k) {  // walking bomb: bursts on the player
    Shape body = k.Circle(0, 44, 42);
    k.Body(body, C(0x5a5468), C(0x17141d), 5);
    Color glow = C(0xff9a2e);
    // The first two cracks meet at (-14, 44), forming one jagged line.
    k.Fill(k.Line(-30, 30, -14, 44, 4), glow);
    k.Fill(k.Line(-14, 44, -20, 60, 4), glow);
    k.Fill(k.Line(18, 20, 26, 40, 4), glow);
    k.Fill(k.Ellipse(-16, 70, 10, 5, 20), Color(1, 1, 1, 0.35f));
    k.Body(k.Box(-10, 80, 10, 94, 3), C(0x8a8a96), C(0x4a4a56), 3);
    // A quarter circle about (16, 94) with radius 14: at 180 degrees it starts on the cap at (2,
    // 94), and at 90 degrees it ends at (16, 108), where the spark is painted. Move the three
    // together.
    k.Fill(k.Arc(16, 94, 14, 90, 180, 4), C(0x7a5a3a));
    k.Fill(k.Circle(16, 108, 8), C(0xffe066));
    k.Fill(k.Circle(16, 108, 4), C(0xffffff));
    k.Eye(-20, 46, 9, C(0xb31b00));
    k.Eye(6, 46, 9, C(0xb31b00));
    k.Fill(k.Line(-30, 58, -12, 54, 4), glow);
    k.Fill(k.Line(-2, 54, 16, 58, 4), glow);
}

void Kind12(Kit& k) {  // wasp: tiny, fast, fragile
    // The wings come first so that the body covers their roots; their alpha lets the background
    // show through.
    k.Fill(k.Ellipse(6, 70, 22, 14, -30), Color(0.85f, 0.95f, 1, 0.7f));
    k.Fill(k.Ellipse(24, 66, 18, 11, -55), Color(0.85f, 0.95f, 1, 0.6f));
    Shape abdomen = k.Ellipse(22, 34, 24, 18, 20);
    k.Body(abdomen, C(0xffe14d), C(0xe0a000), 4);
    // The stripe boxes are taller than the abdomen, and the intersection trims them to its curve.
    k.Fill(Shape::Intersect(abdomen, k.Box(14, 10, 22, 60)), kInk);
    k.Fill(Shape::Intersect(abdomen, k.Box(30, 10, 38, 60)), kInk);
    k.Fill(k.Poly({{40, 22}, {48, 30}, {58, 16}}), kInk);
    k.Body(k.Circle(-14, 44, 20), C(0xffe14d), C(0xe0a000), 4);
    k.Fill(k.Line(-22, 62, -32, 76, 3), kInk);
    k.Fill(k.Line(-10, 62, -6, 78, 3), kInk);
    k.Eye(-22, 46, 7);
    // The legs end at y = 10 instead of 0, so the wasp hangs above the ground line.
    k.Fill(k.Line(-10, 10, -14, 26, 3), kInk);
    k.Fill(k.Line(6, 10, 4, 24, 3), kInk);
}

void Humanoid(Kit& k, float w, float h, Color light, Color dark) {
    k.Body(k.Box(-w * 0.32f, 0, -w * 0.08f, h * 0.22f, 6), Darker(dark, 0.2f), Darker(dark, 0.4f),
           4);
    k.Body(k.Box(w * 0.08f, 0, w * 0.32f, h * 0.22f, 6), Darker(dark, 0.2f), Darker(dark, 0.4f), 4);
    k.Body(k.Box(-w * 0.5f, h * 0.16f, w * 0.5f, h * 0.62f, w * 0.22f), light, dark);
}

// The spear is not part of this picture: weapons are separate sprites, made by Weapon. The same
// goes for kinds 14 to 17.
void Kind13(Kit& k) {  // goblin spearman
    Humanoid(k, 70, 110, C(0xb08a5a), C(0x6a4a2a));
    Color skin = C(0xa5d46a), skinDark = C(0x4f8a2a);
    // The ears come before the head, which covers their inner ends.
    k.Body(k.Poly({{-30, 92}, {-62, 104}, {-34, 78}}), skin, skinDark, 3);
    k.Body(k.Poly({{28, 92}, {56, 108}, {32, 76}}), skin, skinDark, 3);
    k.Body(k.Circle(-2, 86, 30), skin, skinDark);
    k.Eye(-18, 90, 7, C(0xb31b00));
    k.Eye(2, 90, 7, C(0xb31b00));
    k.Fill(k.Ellipse(-30, 78, 6, 5), Darker(skinDark, 0.1f));
    k.Mouth(-12, 70, 16, true);
    k.Fill(k.Line(-32, 52, 32, 52, 6), C(0x3a2a1a));
}

void Kind14(Kit& k) {  // hooded rogue with daggers: quick to strike again
    Humanoid(k, 66, 108, C(0x6e63a8), C(0x2b2240));
    // The hood starts at y = 62, below the torso's top of about 67, so no gap opens at the neck.
    Shape hood = k.Poly({{-34, 62}, {34, 62}, {26, 104}, {0, 128}, {-30, 100}});
    k.Body(hood, C(0x7a6fb6), C(0x2b2240));
    // A dark oval replaces the face, and only the two bright slits show in it. The cloth over the
    // lower face is painted later and covers the oval's bottom edge.
    k.Fill(k.Ellipse(-4, 88, 22, 16), C(0x15101f));
    k.Fill(k.Ellipse(-14, 90, 6, 3), C(0x7dfcff));
    k.Fill(k.Ellipse(4, 90, 6, 3), C(0x7dfcff));
    k.Fill(k.Box(-26, 72, 18, 80, 3), C(0x3b3158));
    k.Fill(k.Line(-34, 60, 30, 40, 7), C(0xb8323f));
}

void Kind15(Kit& k) {  // ogre with a club: the heavy knock of the armed
    Shape belly = k.Ellipse(0, 52, 56, 48);
    // The belly shape is built first but painted after the legs, so it overlaps their tops. The
    // cloth then covers the belly's lower edge.
    k.Body(k.Box(-40, 0, -12, 24, 8), C(0x8a5a32), C(0x5a3418), 4);
    k.Body(k.Box(12, 0, 40, 24, 8), C(0x8a5a32), C(0x5a3418), 4);
    k.Body(belly, C(0xf5b26e), C(0xb8642a));
    k.Fill(k.Ellipse(-6, 40, 30, 24), C(0xffd09a));
    k.Body(k.Box(-46, 8, 46, 30, 10), C(0x7a4a9a), C(0x4a2a60), 4);
    k.Body(k.Circle(-8, 102, 24), C(0xf5b26e), C(0xb8642a));
    k.Body(k.Poly({{-20, 118}, {-12, 122}, {-22, 138}}), C(0xfff4d6), C(0xc9b48a), 3);
    k.Body(k.Poly({{4, 122}, {12, 118}, {14, 136}}), C(0xfff4d6), C(0xc9b48a), 3);
    k.Eye(-20, 106, 6);
    k.Eye(-2, 106, 6);
    k.Fill(k.Line(-28, 114, -12, 110, 4), kInk);
    k.Mouth(-12, 90, 18, true);
}

void Kind16(Kit& k) {  // skeleton swordsman
    Color bone = C(0xf2efe4), boneDark = C(0xa9a290);
    k.Fill(k.Line(-14, 0, -10, 30, 8), bone);
    k.Fill(k.Line(12, 0, 10, 30, 8), bone);
    Shape ribs = k.Box(-26, 30, 26, 72, 12);
    // The rib cage is painted over the upper leg ends, then the ribs and the spine go on top of
    // it.
    k.Body(ribs, C(0x5a5a66), C(0x2a2a33), 4);
    for (float y : {40.0f, 50.0f, 60.0f}) k.Fill(k.Line(-20, y, 20, y, 4), bone);
    k.Fill(k.Line(0, 34, 0, 70, 5), bone);
    k.Body(k.Circle(-2, 94, 26), bone, boneDark);
    // The jaw overlaps both the skull, which ends at y = 68, and the top of the rib cage at 72,
    // joining head and body.
    k.Body(k.Box(-18, 66, 10, 80, 5), bone, boneDark, 3);
    k.Fill(k.Circle(-14, 96, 8), kInk);
    k.Fill(k.Circle(8, 96, 8), kInk);
    // The red points sit 1 left of their sockets' centres.
    k.Fill(k.Circle(-15, 96, 3.5f), C(0xff4040));
    k.Fill(k.Circle(7, 96, 3.5f), C(0xff4040));
    // The teeth centre on x = -4, the middle of the jaw box.
    for (float x : {-12.0f, -4.0f, 4.0f}) k.Fill(k.Line(x, 70, x, 78, 2), kInk);
}

void Kind17(Kit& k) {  // armoured dwarf with an axe: slow and heavy
    Humanoid(k, 84, 96, C(0x9aa6b4), C(0x4a5664));
    k.Body(k.Circle(-2, 74, 30), C(0xffd7a8), C(0xd08a5a));
    // The box keeps only the part of the circle above y = 80, which leaves a dome up to 112. The
    // gold band from 78 to 86 is painted next and hides the straight cut.
    Shape helm = Shape::Intersect(k.Circle(-2, 80, 32), k.Box(-40, 80, 36, 120));
    k.Body(helm, C(0xdfe6ee), C(0x6c7a89));
    k.Fill(k.Box(-36, 78, 32, 86, 3), C(0xc8a040));
    k.Body(k.Poly({{-30, 70}, {26, 70}, {20, 40}, {-2, 22}, {-26, 40}}), C(0xf0a050), C(0xb05a1a),
           4);
    // The eyes must follow the beard and the band: they span y = 68 to 80, the beard reaches up to
    // 70 and the band down to 78.
    k.Eye(-16, 74, 6);
    k.Eye(2, 74, 6);
}

void Kind18(Kit& k) {  // crying totem: never moves, only wails
    Color stone = C(0xa8b2b8), stoneDark = C(0x55606a);
    k.Body(k.Box(-40, 0, 40, 54, 10), stone, stoneDark);
    // The upper block is narrower and slightly lighter, so the two stones stay distinct.
    k.Body(k.Box(-34, 54, 34, 108, 10), Lighter(stone, 0.1f), stoneDark);
    k.Body(k.Poly({{-48, 108}, {48, 108}, {0, 140}}), C(0x6fb8a8), C(0x2f6a60));
    k.Fill(k.Box(-26, 78, -8, 88, 4), kInk);
    k.Fill(k.Box(4, 78, 22, 88, 4), kInk);
    // The tears fall from the middle of each eye box, x = -17 and 13. The mouth is painted
    // afterwards, so they seem to run behind it.
    k.Fill(k.Line(-17, 76, -17, 58, 5), C(0x5ec8ff));
    k.Fill(k.Line(13, 76, 13, 58, 5), C(0x5ec8ff));
    k.Fill(k.Box(-20, 62, 16, 68, 3), kInk);
    k.Fill(k.Ellipse(-28, 20, 10, 6), C(0x6fb8a8));
    k.Fill(k.Line(-30, 34, 30, 34, 4), stoneDark);
}

void Kind5(Kit& k) {  // crying warrior: dash, then a fan of shots
    Color armour = C(0xe05a6a), armourDark = C(0x7a1b2d), gold = C(0xf2c14e);
    k.Body(k.Box(-44, 0, -14, 26, 8), Darker(armourDark, 0.2f), Darker(armourDark, 0.4f), 4);
    k.Body(k.Box(14, 0, 44, 26, 8), Darker(armourDark, 0.2f), Darker(armourDark, 0.4f), 4);
    k.Body(k.Box(-64, 20, 64, 84, 26), armour, armourDark);
    k.Fill(k.Box(-64, 46, 64, 54), gold);
    // The helmet starts at y = 78, below the armour's top at 84, so the two join without a neck.
    k.Body(k.Box(-40, 78, 36, 136, 18), C(0xd0d6de), C(0x5a6470));
    k.Fill(k.Box(-34, 102, 26, 112, 3), kInk);
    k.Fill(k.Circle(-20, 107, 4), C(0x9fe8ff));
    k.Fill(k.Circle(6, 107, 4), C(0x9fe8ff));
    // The tears begin inside the visor slit, below the lit eyes, and lean slightly left as they
    // fall.
    k.Fill(k.Line(-20, 100, -22, 84, 4), C(0x5ec8ff));
    k.Fill(k.Line(6, 100, 4, 84, 4), C(0x5ec8ff));
    k.Body(k.Poly({{-2, 136}, {14, 136}, {50, 170}, {30, 172}}), C(0xff7a4a), C(0xb02a1a), 3);
}

void Kind1(Kit& k) {  // eye plant: stands and shoots balls
    Color stem = C(0x3fae8a), stemDark = C(0x1f6a52);
    k.Body(k.Ellipse(0, 8, 56, 14), C(0x7a5a3a), C(0x4a321e), 4);
    k.Body(k.Box(-12, 8, 12, 120, 10), stem, stemDark, 4);
    k.Body(k.Ellipse(-30, 56, 30, 12, 25), C(0x6fd6a0), stemDark, 4);
    k.Body(k.Ellipse(30, 76, 30, 12, -25), C(0x6fd6a0), stemDark, 4);
    for (int i = 0; i < 6; ++i) {
        // Six petals stand on a ring of radius 46 around the head's centre (0, 168). The position
        // needs radians, while the ellipse's turn is in degrees; giving both the same angle points
        // each petal outward. For i = 1 the petal centre is at about (23, 208).
        float a = static_cast<float>(i) * 60 * eng::kDeg2Rad;
        k.Body(
            k.Ellipse(std::cos(a) * 46, 168 + std::sin(a) * 46, 22, 14, static_cast<float>(i) * 60),
            C(0xff9ad5), C(0xc2307a), 3);
    }
    // The head has the ring's own radius, 46, so it covers the inner half of each petal.
    k.Body(k.Circle(0, 168, 46), C(0x8ff7ea), C(0x1b8f9e));
    k.Eye(-8, 170, 26, C(0x0d3b4a));
}

void Kind2(Kit& k) {  // rhino: charges through and back
    Color hide = C(0xe0a062), hideDark = C(0x8d5524);
    k.Body(k.Box(-50, 0, -22, 40, 10), hideDark, Darker(hideDark, 0.3f), 4);
    k.Body(k.Box(22, 0, 50, 40, 10), hideDark, Darker(hideDark, 0.3f), 4);
    k.Body(k.Ellipse(6, 92, 62, 66), hide, hideDark);
    k.Body(k.Ellipse(-40, 118, 40, 34), hide, hideDark);
    // The long horn reaches x = -98, the leftmost point. The picture's width of 220 gives 110 on
    // each side, so a longer horn needs a wider entry in Art.
    k.Body(k.Poly({{-66, 120}, {-52, 140}, {-98, 168}}), C(0xfff4d6), C(0xc9b48a), 4);
    k.Body(k.Poly({{-30, 146}, {-18, 152}, {-34, 172}}), C(0xfff4d6), C(0xc9b48a), 3);
    k.Body(k.Ellipse(-6, 150, 12, 18, -20), hide, hideDark, 3);
    // One eye only, since the head is seen from the side.
    k.Eye(-40, 130, 9);
    k.Fill(k.Line(-52, 142, -28, 138, 5), kInk);
    k.Fill(k.Circle(-66, 104, 4), kInk);
}

void Kind3(Kit& k) {  // bear wrestler: throws the player over
    Color fur = C(0xb07a4e), furDark = C(0x5a3422);
    k.Body(k.Box(-52, 0, -14, 40, 14), furDark, Darker(furDark, 0.3f), 5);
    k.Body(k.Box(14, 0, 52, 40, 14), furDark, Darker(furDark, 0.3f), 5);
    k.Body(k.Ellipse(0, 100, 70, 76), fur, furDark);
    k.Fill(k.Ellipse(-6, 96, 40, 50), C(0xdcb084));
    k.Body(k.Box(-70, 50, 70, 66, 6), C(0xd23a3a), C(0x801818), 4);
    k.Fill(k.Box(-14, 48, 10, 68, 4), C(0xf2c14e));
    // The raised arms go over the body and belt but under the head. Their outer edges come to
    // about x = -94, close to the limit of 100 that the picture's width sets.
    k.Body(k.Ellipse(-72, 150, 18, 40, -20), fur, furDark, 4);
    k.Body(k.Ellipse(64, 146, 18, 40, 20), fur, furDark, 4);
    k.Body(k.Circle(-6, 200, 44), fur, furDark);
    k.Body(k.Circle(-40, 236, 14), fur, furDark, 4);
    k.Body(k.Circle(28, 236, 14), fur, furDark, 4);
    // The muzzle and nose lie left of the head's centre and give the head its direction.
    k.Fill(k.Ellipse(-24, 186, 20, 14), C(0xdcb084));
    k.Fill(k.Ellipse(-34, 192, 7, 5), kInk);
    k.Eye(-26, 212, 8);
    k.Eye(2, 212, 8);
    k.Mouth(-20, 176, 18);
}

void Kind4(Kit& k) {  // mole mage: opens a hole under the player
    Color robe = C(0x9c7cff), robeDark = C(0x3a2a8a);
    k.Body(k.Poly({{-58, 0}, {58, 0}, {34, 130}, {-34, 130}}), robe, robeDark);
    k.Fill(k.Box(-58, 0, 58, 12), C(0xf2c14e));
    k.Body(k.Circle(-4, 140, 34), C(0x8a6a5a), C(0x4a3226));
    k.Body(k.Ellipse(-40, 134, 18, 12), C(0xff9ab0), C(0xc24a6a), 3);
    // The nose sits on the tip of the snout, whose left end is at x = -58.
    k.Fill(k.Circle(-56, 136, 5), kInk);
    k.Fill(k.Box(-30, 146, -14, 152, 2), kInk);
    k.Fill(k.Box(-6, 146, 10, 152, 2), kInk);
    // The hat starts at y = 164, under the head's top at 174, and the gold brim comes last to
    // cover the seam.
    k.Body(k.Poly({{-46, 164}, {40, 164}, {10, 234}}), robe, robeDark);
    k.Fill(k.Circle(2, 200, 6), C(0xf2c14e));
    k.Fill(k.Box(-50, 160, 44, 170, 4), C(0xf2c14e));
}

void Kind6(Kit& k) {  // land shark: bites through, or dashes twice
    Color skin = C(0x86bde0), skinDark = C(0x2f5d80);
    k.Body(k.Box(-40, 0, -14, 36, 8), skinDark, Darker(skinDark, 0.3f), 4);
    k.Body(k.Box(14, 0, 40, 36, 8), skinDark, Darker(skinDark, 0.3f), 4);
    Shape body = k.Ellipse(0, 110, 56, 92);
    k.Body(body, skin, skinDark);
    // The pale belly reaches x = -64 while the body ends at -56; the intersection cuts off what
    // would stick out.
    k.Fill(Shape::Intersect(body, k.Ellipse(-28, 96, 36, 70)), C(0xf2f6fa));
    k.Body(k.Poly({{4, 190}, {30, 180}, {44, 236}}), skin, skinDark, 4);
    Shape jaw = k.Ellipse(-34, 132, 26, 18);
    // The enlarged jaw in ink comes first and leaves a dark rim around the mouth.
    k.Fill(jaw.Expanded(3), kInk);
    k.Fill(jaw, C(0xa8202f));
    for (float x : {-52.0f, -40.0f, -28.0f, -16.0f}) {
        // Upper teeth point down to 136 and lower ones up to 128, which leaves an open bite of 8
        // between them.
        k.Fill(k.Poly({{x - 5, 148}, {x + 5, 148}, {x, 136}}), C(0xffffff));
        k.Fill(k.Poly({{x - 5, 116}, {x + 5, 116}, {x, 128}}), C(0xffffff));
    }
    k.Eye(-20, 168, 9);
    // The arcs run from 120 to 240 degrees, so the three gill slits bulge to the left, 12 apart.
    for (float y : {100.0f, 88.0f, 76.0f}) k.Fill(k.Arc(30, y, 10, 120, 240, 3), skinDark);
}

}  // namespace

const KindArt& Art(int kind) {
    // Picture size, feet height from the bottom, origin height above the feet, drawing.
    static const KindArt kinds[20] = {
        {140, 130, 0.5f, Kind0},  {180, 260, 1.25f, Kind1}, {220, 250, 1.25f, Kind2},
        {200, 280, 1.4f, Kind3},  {160, 260, 1.25f, Kind4}, {180, 200, 0.5f, Kind5},
        {160, 270, 1.25f, Kind6}, {140, 130, 0.5f, Kind7},  {150, 120, 0.5f, Kind8},
        {140, 130, 0.5f, Kind9},  {160, 130, 0.5f, Kind10}, {120, 140, 0.5f, Kind11},
        {130, 110, 0.5f, Kind12}, {150, 150, 0.5f, Kind13}, {120, 160, 0.5f, Kind14},
        {150, 170, 0.5f, Kind15}, {110, 150, 0.5f, Kind16}, {130, 150, 0.5f, Kind17},
        {130, 170, 0.5f, Kind18}, {90, 80, 0.5f, Kind19},
    };
    return kinds[kind];
}

}  // namespace content::mobart
