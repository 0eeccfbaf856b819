/*
 * Builds the card pictures in code, each as a 300 x 400 image. The public functions only hand out
 * sprites held in function statics, so every caller shares the same ones; the drawing waits in a
 * function that Lazy stores with the sprite. When it runs, a card's shapes go onto a PixelCanvas
 * first, for the faces starting with the common Frame, and then the canvas is taken as an image
 * and the words are lettered into it. Weapon cards leave the dark text panel empty for a label
 * laid over them, while perk cards write their description into it.
 */
#include "content/screens/CardArt.h"

#include <array>
#include <functional>
#include <string>

#include "content/player/PlayerArt.h"
#include "content/screens/Lettering.h"
#include "engine/render/PixelCanvas.h"

namespace content::card_art {

namespace {

using eng::Color;
using eng::Paint;
using eng::PixelCanvas;
using eng::Shape;
using eng::Vec2;
using lettering::Style;

constexpr float W = kCardWidth, H = kCardHeight;

// The colours of the option lines' rank tags, so a card's rank reads the same everywhere.
const std::array<Color, 3> kRankColor{Color::RGB(0x2fd13a), Color::RGB(0x9a4dff),
                                      Color::RGB(0xf5d21c)};
const std::array<const char*, 3> kRankLetter{"C", "B", "A"};
// Indexed by the same kind number that DrawWeaponCard passes to player_art::Weapon, so the order
// here has to follow that numbering or a card shows one weapon under another's name.
const std::array<const char*, 8> kKindName{"LANCE",        "AXE",   "HAMMER", "SHOT GUN",
                                           "CHARGE RIFLE", "SWORD", "PISTOL", "RIFLE"};

Color Darker(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// The frame every card shares: a dark face with a coloured rim and header band, a
// glow behind the picture and the plain panel for the text.
PixelCanvas Frame(Color accent, bool glow) {
    // The order of the calls is the stacking order. The glow reaches down to 165 + 105 = 270 on a
    // glowing card, past the text panel's top at 262, so the panel is filled after it to keep the
    // text's ground dark. The rim is stroked late so that it lies over the edges of what is
    // inside.
    PixelCanvas c(kCardWidth, kCardHeight);
    Shape body = Shape::RoundedRect({4, 4}, {W - 8, H - 8}, 20);
    c.Shadow(body, {0, 3}, 4, Color(0, 0, 0, 0.55f));
    c.Fill(body, Paint::Linear({0, 0}, {0, H}, {Color::RGB(0x232a4d), Color::RGB(0x0d1022)}));
    c.Fill(Shape::RoundedRect({10, 10}, {W - 20, 58}, 14),
           Paint::Linear({0, 10}, {0, 68}, {accent, Darker(accent, 0.55f)}));
    c.FillCircle({W / 2, 165}, glow ? 105 : 90,
                 Paint::Radial({W / 2, 165}, glow ? 105 : 90,
                               {accent.withAlpha(glow ? 0.55f : 0.35f), accent.withAlpha(0)}));
    // Runs from 262 down to 400 - 14 = 386; the height is worked out from kTextTop, so moving that
    // constant keeps the bottom edge in place.
    c.FillRoundedRect({14, kTextTop}, {W - 28, H - kTextTop - 14}, 12, Color::RGB(0x070915, 0.92f));
    c.Stroke(body, 5, accent);
    c.Stroke(Shape::RoundedRect({11, 11}, {W - 22, H - 22}, 15), 1.5f, Color(1, 1, 1, 0.16f));
    return c;
}

// A card drawn when it is first shown: headless runs never draw most of them.
eng::SpriteRef Lazy(std::function<eng::Image32()> draw, const std::string& name) {
    // The size is promised here before anything is drawn, so every draw function passed in has to
    // return an image of exactly kCardWidth x kCardHeight.
    return eng::MakeLazySprite(kCardWidth, kCardHeight, std::move(draw), 100, {0.5f, 0.5f}, name);
}

// Both numbers index the tables unchecked: kind must be 0 to 7 and rank 0 to 2. Only rank 2, the
// A, gets the larger and stronger glow.
eng::Image32 DrawWeaponCard(int kind, int rank) {
    Color accent = kRankColor[static_cast<size_t>(rank)];
    PixelCanvas c = Frame(accent, rank == 2);
    // The rank badge at the top left.
    c.FillCircle({46, 39}, 29, Color::RGB(0x0d1022));
    // The gradient's white centre sits up and left of the disc's own centre, which makes the badge
    // look domed and lit from the top left.
    c.FillCircle({46, 39}, 24, Paint::Radial({40, 32}, 28, {Color(1, 1, 1, 1), accent}));
    // Lettering works on the finished image, so every canvas shape has to be drawn before this
    // point; what follows can only land on top.
    eng::Image32 img = c.Take();
    Style badge;
    badge.size = 36;
    badge.color = Color::RGB(0x0d1022);
    lettering::Letter(img, kRankLetter[static_cast<size_t>(rank)], {46, 52}, badge);
    Style name;
    name.size = 30;
    // Centred on 184, a name of at most 196 spans 86 to 282: clear of the badge, whose dark ring
    // ends at 46 + 29 = 75, and inside the header band, which ends at 290.
    name.maxWidth = 196;
    name.shadow = Color(0, 0, 0, 0.8f);
    lettering::Letter(img, kKindName[static_cast<size_t>(kind)], {184, 50}, name);
    Style tag;
    tag.size = 18;
    tag.color = accent;
    lettering::Letter(img, std::string("WEAPON RANK ") + kRankLetter[static_cast<size_t>(rank)],
                      {W / 2, 250}, tag);
    // The box covers y 92 to 232, between the header band and the rank line at 250, and the
    // picture is scaled to fit it whatever the weapon's proportions.
    lettering::Paste(img, *player_art::Weapon(kind, rank), {28, 92}, {W - 56, 140}, true);
    return img;
}

struct Perk {
    const char* title;
    const char* lines;  // what it does, '\n' between lines
    uint32_t accent;
    int icon;  // which picture (below)
};

// The row number is the perk id. The figures are only words on the card, so a change to a perk's
// effect has to be repeated here by hand. All 13 rows must be present: a missing one would still
// compile, but leave a null title that PerkCards then appends to a string.
const std::array<Perk, 13> kPerks{{
    {"VAMPIRE", "After 5 kills,\nevery kill heals 1 HP", 0xe0374f, 0},
    {"VAMPIRE", "After 7 kills,\nevery kill heals 1 HP", 0xc93a5a, 0},
    {"VAMPIRE", "After 10 kills,\nevery kill heals 1 HP", 0xb03e66, 0},
    {"LAST STAND", "Damage +5\nin a crisis", 0xff7a1f, 1},
    {"POWER", "Damage +22.5%", 0xff4a3d, 2},
    {"POWER", "Damage +15%", 0xe85c3d, 2},
    {"POWER", "Damage +7.5%", 0xd06e45, 2},
    {"SHOVE", "Push force +22.5%", 0x2f8cff, 3},
    {"SHOVE", "Push force +15%", 0x3f8ae0, 3},
    {"SHOVE", "Push force +7.5%", 0x4f88c4, 3},
    {"FIRST AID", "Recover 3 HP", 0x2fd17a, 4},
    {"SECOND LIFE", "One more life", 0xf5d21c, 5},
    {"SWIFT", "Move speed +12.5%", 0x2fd8d8, 6},
}};

// Draws around the centre of Frame's glow. Most icons fill the shape grown by a few pixels in ink
// and then the shape itself in the bright paint, which leaves an even dark outline. Nothing clips
// them and the text panel is already painted, so a new icon should stay within 97 pixels above and
// below the centre: 165 - 97 = 68 is the header's bottom and 165 + 97 = 262 the panel's top.
void DrawPerkIcon(PixelCanvas& c, int icon, Color accent) {
    const Vec2 o{W / 2, 165};
    const Color ink = Color::RGB(0x0d1022);
    const Paint bright = Paint::Radial({o.x - 20, o.y - 30}, 90, {Color(1, 1, 1, 1), accent});
    switch (icon) {
        case 0: {  // a heart with a fang: kills give health back
            // The parts are joined before growing, so the outline runs round the whole heart and
            // not between its lobes. The triangle's top corners, 55 out, nearly meet the circles'
            // edge at that height (26 + sqrt(900 - 100), about 54), so the sides run on without a
            // visible step.
            Shape heart = Shape::Union(
                Shape::Union(Shape::Circle({o.x - 26, o.y - 16}, 30),
                             Shape::Circle({o.x + 26, o.y - 16}, 30)),
                Shape::Polygon({{o.x - 55, o.y - 6}, {o.x + 55, o.y - 6}, {o.x, o.y + 52}}));
            c.Fill(heart.Expanded(4), ink);
            c.Fill(heart, bright);
            c.FillPolygon({{o.x - 8, o.y - 4}, {o.x + 8, o.y - 4}, {o.x, o.y + 22}},
                          Color(1, 1, 1, 0.95f));
            break;
        }
        case 1: {  // a cracked shield with a flame
            Shape shield = Shape::Polygon({{o.x - 52, o.y - 56},
                                           {o.x + 52, o.y - 56},
                                           {o.x + 46, o.y + 10},
                                           {o.x, o.y + 60},
                                           {o.x - 46, o.y + 10}});
            c.Fill(shield.Expanded(4), ink);
            c.Fill(shield, bright);
            c.StrokePolyline(
                {{o.x - 6, o.y - 56}, {o.x + 8, o.y - 20}, {o.x - 8, o.y + 4}, {o.x + 4, o.y + 40}},
                5, ink);
            break;
        }
        case 2: {  // a blade: damage
            std::vector<Vec2> blade{{o.x + 58, o.y - 58},
                                    {o.x + 44, o.y - 20},
                                    {o.x - 22, o.y + 40},
                                    {o.x - 36, o.y + 26},
                                    {o.x + 24, o.y - 40}};
            c.FillPolygon(blade, ink);
            // The other way round from the other icons: the full blade is the ink and the bright
            // part is shrunk by 3, so the outline takes nothing beyond the listed points.
            c.Fill(Shape::Polygon(blade).Expanded(-3), bright);
            c.StrokeLine({o.x - 46, o.y + 12}, {o.x - 8, o.y + 52}, 12, ink);
            c.StrokeLine({o.x - 30, o.y + 44}, {o.x - 52, o.y + 66}, 10, ink);
            break;
        }
        case 3: {  // an arrow out of a ring: push
            c.StrokeCircle({o.x - 24, o.y + 6}, 34, 10, ink);
            c.StrokeCircle({o.x - 24, o.y + 6}, 34, 5, accent);
            // Starts at x - 10, inside the ring, and is drawn after it, so it covers the ring's
            // right side and seems to burst out. Its tip and the ring's centre share the height y
            // + 6.
            Shape arrow = Shape::Polygon({{o.x - 10, o.y - 10},
                                          {o.x + 30, o.y - 10},
                                          {o.x + 30, o.y - 34},
                                          {o.x + 70, o.y + 6},
                                          {o.x + 30, o.y + 46},
                                          {o.x + 30, o.y + 22},
                                          {o.x - 10, o.y + 22}});
            c.Fill(arrow.Expanded(4), ink);
            c.Fill(arrow, bright);
            break;
        }
        case 4: {  // a cross: healing
            Shape cross = Shape::Union(Shape::RoundedRect({o.x - 20, o.y - 58}, {40, 116}, 8),
                                       Shape::RoundedRect({o.x - 58, o.y - 20}, {116, 40}, 8));
            c.Fill(cross.Expanded(4), ink);
            c.Fill(cross, bright);
            break;
        }
        case 5: {  // a winged heart: another life
            // Only x is multiplied by the side, which mirrors one wing into the other. Both come
            // before the heart, whose lobes reach 35 out and so hide the wing roots at 18.
            for (float side : {-1.0f, 1.0f}) {
                std::vector<Vec2> wing{{o.x + side * 18, o.y - 6},  {o.x + side * 80, o.y - 40},
                                       {o.x + side * 70, o.y - 10}, {o.x + side * 84, o.y + 2},
                                       {o.x + side * 64, o.y + 18}, {o.x + side * 18, o.y + 16}};
                c.FillPolygon(wing, Color(1, 1, 1, 0.9f));
                c.StrokePolyline(wing, 3, ink, true);
            }
            Shape heart = Shape::Union(
                Shape::Union(Shape::Circle({o.x - 16, o.y - 10}, 19),
                             Shape::Circle({o.x + 16, o.y - 10}, 19)),
                Shape::Polygon({{o.x - 34, o.y - 4}, {o.x + 34, o.y - 4}, {o.x, o.y + 34}}));
            c.Fill(heart.Expanded(3), ink);
            c.Fill(heart, bright);
            break;
        }
        // Takes icon 6 and also any number without a case of its own, so a new icon needs its case
        // above or it appears as the boot.
        default: {  // speed lines behind a boot
            for (int i = 0; i < 3; ++i)
                c.StrokeLine({o.x - 70, o.y - 30 + i * 26.0f}, {o.x - 20, o.y - 30 + i * 26.0f}, 8,
                             accent.withAlpha(0.8f));
            Shape boot = Shape::Union(Shape::RoundedRect({o.x - 18, o.y - 56}, {40, 80}, 8),
                                      Shape::RoundedRect({o.x - 18, o.y + 10}, {82, 38}, 14));
            c.Fill(boot.Expanded(4), ink);
            c.Fill(boot, bright);
            break;
        }
    }
}

eng::Image32 DrawPerkCard(int id) {
    const Perk& p = kPerks[static_cast<size_t>(id)];
    Color accent = Color::RGB(p.accent);
    PixelCanvas c = Frame(accent, false);
    DrawPerkIcon(c, p.icon, accent);
    eng::Image32 img = c.Take();
    Style header;
    header.size = 18;
    header.color = Color(1, 1, 1, 0.85f);
    lettering::Letter(img, "PERK", {W / 2, 32}, header);
    Style title;
    title.size = 28;
    title.maxWidth = 250;
    title.shadow = Color(0, 0, 0, 0.8f);
    lettering::Letter(img, p.title, {W / 2, 60}, title);
    Style body;
    body.size = 24;
    body.maxWidth = 256;
    body.color = Color::RGB(0xf2f4ff);
    // Counts the line breaks to centre the text: a single line has its baseline at 340, two lines
    // have theirs at 322 and 322 + 34 = 356, about the same middle. A third would fall at 390,
    // below the panel's end at 386, so descriptions must keep to two lines.
    int lines = 1;
    for (const char* ch = p.lines; *ch; ++ch) lines += *ch == '\n';
    float first = lines == 1 ? 340 : 322;
    lettering::Lines(img, p.lines, {W / 2, first}, 34, body);
    return img;
}

}  // namespace

const std::vector<eng::SpriteRef>& WeaponCards() {
    static const std::vector<eng::SpriteRef> cards = [] {
        std::vector<eng::SpriteRef> v;
        // Rank has to be the inner loop, as callers find a card at kind x 3 + rank: the axe (kind
        // 1) of rank B (1) is card 4. The numbers are captured by value because the drawing
        // happens after the loops have ended. The three ranks of a weapon share one sprite name,
        // so the name does not tell them apart.
        for (int kind = 0; kind < 8; ++kind)
            for (int rank = 0; rank < 3; ++rank)
                v.push_back(Lazy([kind, rank] { return DrawWeaponCard(kind, rank); },
                                 std::string("card ") + kKindName[static_cast<size_t>(kind)]));
        return v;
    }();
    return cards;
}

const std::vector<eng::SpriteRef>& PerkCards() {
    static const std::vector<eng::SpriteRef> cards = [] {
        std::vector<eng::SpriteRef> v;
        // Goes through the table in order, so a card's place in the vector is its perk id.
        for (int id = 0; id < static_cast<int>(kPerks.size()); ++id)
            v.push_back(Lazy([id] { return DrawPerkCard(id); },
                             std::string("perk ") + kPerks[static_cast<size_t>(id)].title));
        return v;
    }();
    return cards;
}

eng::SpriteRef EmptyCard() {
    static const eng::SpriteRef sprite = Lazy(
        [] {
            PixelCanvas c = Frame(Color::RGB(0x59607a), false);
            c.StrokeCircle({W / 2, 165}, 52, 8, Color(1, 1, 1, 0.18f));
            // The slash ends 34 across and 34 up or down from the centre, about 48 away, and so
            // stays within the ring of radius 52.
            c.StrokeLine({W / 2 - 34, 199}, {W / 2 + 34, 131}, 8, Color(1, 1, 1, 0.18f));
            eng::Image32 img = c.Take();
            Style name;
            name.size = 28;
            name.color = Color(1, 1, 1, 0.7f);
            lettering::Letter(img, "EMPTY SLOT", {W / 2, 50}, name);
            return img;
        },
        "card empty");
    return sprite;
}

eng::SpriteRef CardBackPicture() {
    static const eng::SpriteRef sprite = Lazy(
        [] {
            PixelCanvas c(kCardWidth, kCardHeight);
            Shape body = Shape::RoundedRect({4, 4}, {W - 8, H - 8}, 20);
            c.Fill(body,
                   Paint::Linear({0, 0}, {W, H}, {Color::RGB(0x3a2a7a), Color::RGB(0x141033)}));
            // Four rings of radius 30, 56, 82 and 108, fading from 0.5 to 0.2 alpha as they widen;
            // the last still clears the inner border, which is 134 from the centre at the sides.
            for (int i = 0; i < 4; ++i)
                c.StrokeCircle({W / 2, H / 2}, 30.0f + 26 * i, 5,
                               Color(1, 0.85f, 0.4f, 0.5f - i * 0.1f));
            c.Stroke(body, 6, Color::RGB(0xf5d21c));
            c.Stroke(Shape::RoundedRect({16, 16}, {W - 32, H - 32}, 12), 2,
                     Color(1, 0.85f, 0.4f, 0.6f));
            return c.Take();
        },
        "card back");
    return sprite;
}

}  // namespace content::card_art
