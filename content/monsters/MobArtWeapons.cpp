// The weapons armed monsters carry, one picture per bank index, each pointing along -x
// from the grip (the picture's pivot) so that aiming only turns it.
#include <array>
#include <cmath>
#include <string>

#include "content/monsters/MobArt.h"
#include "content/monsters/MobArtKit.h"

namespace content::mobart {

namespace {

using eng::Color;
using eng::Shape;

Color C(uint32_t hex) {
    return Color::RGB(hex);
}
const Color kWood = Color::RGB(0x9a6a3a), kWoodDark = Color::RGB(0x5a3a1a);
const Color kSteel = Color::RGB(0xe4ebf2), kSteelDark = Color::RGB(0x7a8898);

// The grip is at x = 0, so `from` is the far end towards the target and `to` the butt behind the
// hand. A corner of half the width rounds both ends.
void Shaft(Kit& k, float from, float to, float width) {
    k.Body(k.Box(from, -width / 2, to, width / 2, width / 2), kWood, kWoodDark, 3);
}

void PodCannon(Kit& k) {  // index 0: the eye plant's pod
    k.Body(k.Box(-70, -14, 6, 14, 12), C(0x6fd6a0), C(0x1f6a52), 4);
    k.Body(k.Ellipse(-70, 0, 10, 18), C(0x3fae8a), C(0x1f6a52), 3);
    // Painted over the lip so that the muzzle looks hollow.
    k.Fill(k.Ellipse(-72, 0, 5, 11), C(0x0d2b22));
    k.Fill(k.Box(-50, -14, -44, 14), C(0x1f6a52));
}

void HornBlaster(Kit& k) {  // index 1: the crying warrior's horn
    k.Body(k.Poly({{6, -8}, {6, 8}, {-50, 20}, {-64, 26}, {-64, -26}, {-50, -20}}), C(0xffd866),
           C(0xb07a1a), 4);
    k.Fill(k.Ellipse(-64, 0, 6, 22), C(0x5a1020));
    k.Fill(k.Box(-30, -16, -24, 16), C(0xd23a3a));
}

void Shovel(Kit& k) {  // index 2: the mole mage's shovel
    Shaft(k, -60, 16, 8);
    k.Body(k.Poly({{-60, -18}, {-60, 18}, {-92, 14}, {-104, 0}, {-92, -14}}), kSteel, kSteelDark,
           4);
    k.Fill(k.Circle(-40, 0, 7), C(0x9c7cff));
}

void Trident(Kit& k) {  // index 3: the shark's trident
    Shaft(k, -70, 20, 7);
    k.Body(k.Box(-76, -22, -68, 22, 3), kSteel, kSteelDark, 3);
    // Each prong starts at x = -74, inside the crossbar's -76 to -68, so no gap shows between
    // them.
    for (float y : {-18.0f, 0.0f, 18.0f})
        k.Body(k.Poly({{-74, y - 4}, {-74, y + 4}, {-102, y}}), kSteel, kSteelDark, 3);
}

void Spear(Kit& k) {  // index 4: the goblin's spear
    Shaft(k, -86, 24, 7);
    k.Body(k.Poly({{-84, -9}, {-84, 9}, {-118, 0}}), C(0xb8c0c8), C(0x4a5664), 3);
    // Covers the joint of shaft and head, which overlap between -86 and -84.
    k.Fill(k.Box(-86, -6, -80, 6), C(0xc23a3a));
}

void BigAxe(Kit& k) {  // index 5: the dwarf's axe
    Shaft(k, -70, 16, 9);
    Shape blade = k.Poly({{-60, 8}, {-80, 8}, {-96, 40}, {-70, 34}});
    Shape lower = k.Poly({{-60, -8}, {-80, -8}, {-96, -40}, {-70, -34}});
    // Joined so that Body shades and rims both blades as one shape; the collar drawn next covers
    // the gap between them, y -8 to 8.
    k.Body(Shape::Union(blade, lower), kSteel, kSteelDark, 4);
    k.Fill(k.Box(-82, -10, -58, 10, 3), C(0xc8a040));
}

void Sword(Kit& k) {  // index 6: the skeleton's sword
    k.Body(k.Box(-6, -5, 14, 5, 4), C(0x5a3a6a), C(0x2a1a3a), 3);
    k.Body(k.Box(-12, -16, -6, 16, 2), C(0xf2c14e), C(0x9a6a1a), 3);
    k.Body(k.Poly({{-12, -7}, {-12, 7}, {-92, 5}, {-106, 0}, {-92, -5}}), kSteel, kSteelDark, 3);
}

void SpikedClub(Kit& k) {  // index 7: the ogre's club
    k.Body(k.Poly({{14, -6}, {14, 6}, {-60, 18}, {-60, -18}}), kWood, kWoodDark, 4);
    k.Body(k.Ellipse(-66, 0, 22, 22), kWood, kWoodDark, 4);
    // Steps of 60 degrees with 0 left out, since the handle enters the head there.
    for (float a : {60.0f, 120.0f, 180.0f, 240.0f, 300.0f}) {
        float r = a * eng::kDeg2Rad;
        float x = -66 + std::cos(r) * 22, y = std::sin(r) * 22;
        float tx = -66 + std::cos(r) * 34, ty = std::sin(r) * 34;
        // The base reaches 5 either side of the spoke, at right angles to it: at 180 degrees it
        // runs from (-88, -5) to (-88, 5) and the tip is (-100, 0).
        k.Fill(k.Poly({{x - std::sin(r) * 5, y + std::cos(r) * 5},
                       {x + std::sin(r) * 5, y - std::cos(r) * 5},
                       {tx, ty}}),
               kSteel);
    }
}

void Dagger(Kit& k) {  // index 8: the rogue's dagger
    k.Body(k.Box(-2, -4, 14, 4, 3), C(0x6e63a8), C(0x2b2240), 3);
    k.Body(k.Box(-8, -11, -2, 11, 2), C(0xc0c8d0), C(0x5a6470), 2);
    k.Body(k.Poly({{-8, -5}, {-8, 5}, {-48, 1}, {-56, 0}, {-48, -3}}), kSteel, kSteelDark, 3);
}

struct WeaponArt {
    // In model units, before scaling. `gripX` must cover the reach to the left and the rest of the
    // width the butt: the trident needs 102 of its 112 and 20 of the other 28.
    int width, height, gripX;  // picture size and the grip's distance from the left edge
    void (*draw)(Kit&);
};

// The row number is the index Weapon takes, so reordering rows changes which weapon an index
// gives.
const WeaponArt kWeapons[9] = {
    {96, 60, 80, PodCannon}, {90, 70, 74, HornBlaster},  {140, 50, 116, Shovel},
    {140, 60, 112, Trident}, {160, 40, 126, Spear},      {120, 100, 100, BigAxe},
    {136, 44, 114, Sword},   {120, 90, 102, SpikedClub}, {80, 40, 62, Dagger},
};

}  // namespace

eng::SpriteRef Weapon(int index) {
    static std::array<eng::SpriteRef, 9> cache;
    eng::SpriteRef& slot = cache[static_cast<size_t>(index)];
    if (!slot) {
        const WeaponArt& w = kWeapons[index];
        constexpr float kPixelsPerUnit = 80;
        constexpr float scale = kPixelsPerUnit / 100;
        // Sizes are cut to whole pixels, and the pivot below divides by the cut width: the sword's
        // 108.8 becomes 108, giving 91.2 / 108 = 0.844.
        const int width = static_cast<int>(w.width * scale);
        const int height = static_cast<int>(w.height * scale);
        const float gripX = w.gripX * scale;
        // `w` can be held by reference because kWeapons lives as long as the program; `gripX` is a
        // local and is copied.
        slot = eng::MakePaintedSprite(
            width, height,
            [&w, gripX](eng::PixelCanvas& canvas) {
                // Half the canvas height matches the pivot's 0.5, so turning the sprite swings it
                // about the hand.
                Kit kit(canvas, gripX, canvas.height() * 0.5f, scale);
                w.draw(kit);
            },
            kPixelsPerUnit, {gripX / static_cast<float>(width), 0.5f},
            "mobweapon" + std::to_string(index));
    }
    return slot;
}

}  // namespace content::mobart
