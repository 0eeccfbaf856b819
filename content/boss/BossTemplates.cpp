// The boss templates: body and box, the feet that feel the safe zone's edge, the picture
// with its shadow and tell glow, the animator, the HP bar at the top of the screen, and the
// editor values of Boss from the balance table below.
#include <string>

#include "content/boss/BossArt.h"
#include "content/boss/BossContent.h"
#include "content/boss/BossKinds.h"
#include "content/monsters/MobArt.h"
#include "content/monsters/MobLayers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boss/Boss.h"
#include "game/boss/BossFade.h"
#include "game/common/Tags.h"

namespace content {

namespace {

using bossart::Look;
using eng::Color;

// Balance, for a player with a rank B weapon and the perks of the round (damage bonus
// about 0.1 to 0.3, so 15 to 30 a dash hit). Stamina comes back at about half a dash a
// second, so a player who keeps attacking lands about one hit in 1.5 to 2 s between
// dodges: 10 to 16 damage a second, and each fight lasts about 30 to 90 s. The chase
// covers 1.92 x MoveAmt units a second, well under the character's 4.5, so the player can
// always step away; the mass sets how far a dash impulse of 15 throws the boss (about
// 2.5 / mass units) and how little the player's hits push it.
//
// clang-format off
// | Boss[i] | round | code | boss              |   HP | MoveAmt | mass |
// |---------|-------|------|-------------------|------|---------|------|
// | 0       |  20   | 0    | magma toad        |  480 | 0.8     | 3.0  |
// | 1       |  40   | 1    | crystal eye       |  420 | 1.2     | 3.0  |
// | 6       |  40   | 9    | spike beetle      |  420 | 1.0     | 1.2  |
// | 2       |  60   | 5    | web matriarch     |  650 | -       | 6.0  |
// | 3       |  80   | 3    | iron knight       |  800 | 0.9     | 1.5  |
// | 4       | 100   | 2    | boulder armadillo |  600 | 1.1     | 1.0  |
// | 7       | 100   | 6    | storm colossus    | 1100 | 1.0     | 1.5  |
// clang-format on
//
// Why: the toad comes first, so it walks slowly and crouches long before each leap (about
// 35 s). Round 40's two share the fight (about 60 s together): the eye stands at the
// centre to be hit between its rings; the beetle is light, so its dash carries about two
// units. The matriarch never moves, so it is easy to reach but has more hit points, and
// its webs stun; the queen follows. The knight charges close in only after a 0.9 s
// wind-up and fires far off, and is the longest single fight. The last round's armadillo
// halts for a second before every roll; the colossus runs its whole cycle for 60 to 90 s.
// Boss[5] is the queen, a standing monster (see QueenTemplate.cpp). No template carries
// code 4, whose cycle has no script: it would only walk after the player.
struct Balance {
    int HP;
    float MoveAmt;
    float mass;
};
constexpr Balance kBalance[8] = {
    {480, 0.8f, 3.0f}, {420, 1.2f, 3.0f}, {650, 1, 6.0f},    {800, 0.9f, 1.5f},
    {600, 1.1f, 1.0f}, {0, 0, 0},         {420, 1.0f, 1.2f}, {1100, 1.0f, 1.5f},
};

const bosskinds::Kind kKinds[8] = {
    {"MAGMA TOAD", Look::Toad, 0, Color::RGB(0xffb02e, 0.8f), {-0.85f, 0}, 0},
    {"CRYSTAL EYE", Look::Eye, 1, Color::RGB(0xff5ab8, 0.7f), {0, 0.38f}, 1},
    {"WEB MATRIARCH", Look::Spider, 5, Color::RGB(0xc080ff, 0.7f), {-0.6f, 0}, 0},
    {"IRON KNIGHT", Look::Knight, 3, Color::RGB(0xff5a3a, 0.85f), {-1.5f, 0.18f}, 0},
    {"BOULDER ARMADILLO", Look::Armadillo, 2, Color::RGB(0xffd65a, 0.7f), {0, -0.6f}, 1},
    {"QUEEN", Look::Queen, -1, Color::RGB(0xff5ab8, 0.7f), {0, 0}, 0},
    {"SPIKE BEETLE", Look::Beetle, 9, Color::RGB(0x39ff6a, 0.7f), {-1.0f, 0.2f}, 2},
    {"STORM COLOSSUS", Look::Colossus, 6, Color::RGB(0x5ee8ff, 0.75f), {0, -1.4f}, 2},
};

constexpr int kShadowOrder = 8;
constexpr int kBodyOrder = 12;  // over monsters
constexpr int kTellOrder = 13;  // the glow of a strike to come, over the body
constexpr int kBarOrder = -1;   // under the HUD's canvas and the screens on it

eng::GameObject* Child(eng::GameObject& parent, const char* name, eng::Vec3 local = {}) {
    eng::GameObject* go = parent.scene()->Create(name, parent.transform());
    go->transform()->SetLocalPosition(local);
    return go;
}

eng::RectTransform* Rect(eng::GameObject* go, eng::Vec2 anchor, eng::Vec2 position,
                         eng::Vec2 size) {
    auto* rt = go->AddComponent<eng::RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = {0.5f, 1};
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

// The bar sits in one row at the top edge of the screen, right of the HUD's rows, where
// the floor's far rim stays clear of it while the character keeps to the middle of the
// floor; two bosses of one round share the row, side by side. Its canvas draws under the
// HUD's, so every screen that comes over the play covers it. Upright, as large as the HUD,
// the row is under the HUD's rows and the weapon's plate, centred.
eng::Image* BuildHPBar(eng::GameObject& root, const bosskinds::Kind& kind) {
    eng::GameObject* canvas = Child(root, "HPCanvas");
    auto* barCanvas = canvas->AddComponent<eng::Canvas>();
    barCanvas->sortingOrder = kBarOrder;
    barCanvas->followsUpright = true;
    const bool shared = kind.barSlot != 0;
    const float width = shared ? 260.0f : 440.0f, height = 30, gap = 16, middle = 40;
    const float apart = shared ? (kind.barSlot == 1 ? -1.0f : 1.0f) * (width + gap) * 0.5f : 0;
    constexpr float kUprightTop = 222;
    eng::GameObject* frame = Child(*canvas, "BossBar");
    Rect(frame, {0.5f, 1}, {middle + apart, -8}, {width, height})->uprightPosition =
        eng::Vec2{apart, -kUprightTop};
    auto* back = frame->AddComponent<eng::Image>();
    back->color = Color::RGB(0x14101c, 0.88f);
    back->raycastTarget = false;

    eng::GameObject* fill = Child(*frame, "Fill");
    Rect(fill, {0.5f, 1}, {0, -4}, {width - 8, height - 8});
    auto* bar = fill->AddComponent<eng::Image>();
    bar->color = Color::RGB(0xd8283c);
    bar->raycastTarget = false;
    bar->type = eng::Image::Type::Filled;
    bar->fillMethod = eng::FillMethod::Horizontal;

    eng::GameObject* name = Child(*frame, "Name");
    Rect(name, {0.5f, 1}, {0, 0}, {width, height});
    auto* label = name->AddComponent<eng::Text>();
    label->text = kind.name;
    label->fontSize = 19;
    label->bold = true;
    label->alignment = eng::TextAnchor::MiddleCenter;
    label->color = Color::RGB(0xfff4d6);
    label->effect = eng::Text::Effect::Outline;
    label->effectColor = Color(0, 0, 0, 0.85f);
    label->effectDistance = {2, -2};
    return bar;
}

eng::Template BossTemplate(int index) {
    return [index](eng::GameObject& root) {
        const bosskinds::Kind& kind = kKinds[index];
        const Balance& balance = kBalance[index];
        eng::Vec2 box = bossart::SizeOf(kind.look).box;
        root.name = kind.name;
        root.tag = Tags::Boss;
        MobLayers::Configure();

        auto* body = root.AddComponent<eng::Rigidbody2D>();
        body->mass = balance.mass;
        body->freezeRotation = true;
        auto* solid = root.AddComponent<eng::BoxCollider2D>();
        solid->size = box;
        solid->layer = MobLayers::Body;
        // The feet: the boss is stopped as soon as they leave the safe zone.
        auto* feet = root.AddComponent<eng::CircleCollider2D>();
        feet->isTrigger = true;
        feet->radius = 0.15f;
        feet->offset = {0, -box.y * 0.5f + 0.15f};
        feet->layer = MobLayers::Sense;

        eng::GameObject* shadow = Child(root, "Shadow", {0, -box.y * 0.5f, 0});
        auto* shadowPicture = shadow->AddComponent<eng::SpriteRenderer>();
        shadowPicture->sprite = mobart::Shadow();
        shadowPicture->sortingOrder = kShadowOrder;
        shadow->transform()->SetLocalScale({box.x / 0.9f, box.x / 0.9f, 1});
        eng::GameObject* tell = Child(root, "Tell", {kind.tellAt.x, kind.tellAt.y, 0});
        auto* glow = tell->AddComponent<eng::SpriteRenderer>();
        glow->sprite = bossart::Glow(kind.tell);
        glow->sortingOrder = kTellOrder;
        tell->transform()->SetLocalScale({0, 0, 1});
        eng::GameObject* picture = Child(root, "Body");
        auto* sr = picture->AddComponent<eng::SpriteRenderer>();
        sr->sprite = bossart::Body(kind.look, false);
        sr->sortingOrder = kBodyOrder;

        root.AddComponent<eng::Animator>(BossController(index));
        auto* boss = root.AddComponent<Boss>();
        boss->code = kind.code;
        boss->HP = balance.HP;
        boss->MoveAmt = balance.MoveAmt;
        if (kind.code == 0)
            boss->Auxillaries = {FireBombTemplate(), FireballTemplate()};
        else
            boss->Auxillaries = {BossBulletTemplate()};
        boss->HPBar = BuildHPBar(root, kind);
        auto* fade = root.AddComponent<BossFade>();
        fade->picture = sr;
        fade->bar = boss->HPBar->GetComponentInParent<eng::Canvas>()->gameObject();
    };
}

}  // namespace

namespace bosskinds {

const Kind& Of(int index) {
    return kKinds[index];
}

}  // namespace bosskinds

std::vector<eng::Template> BossTemplates() {
    std::vector<eng::Template> out;
    for (int i = 0; i < 8; ++i) out.push_back(i == 5 ? QueenTemplate() : BossTemplate(i));
    return out;
}

}  // namespace content
