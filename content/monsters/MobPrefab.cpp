// The monster template: the body with its solid box and detection ring, the shadow, the
// weapon with its own trigger, and the health and gauge bars over the head. Setting(code)
// turns it into one of the twenty kinds.
#include "content/monsters/MobArt.h"
#include "content/monsters/MobLayers.h"
#include "content/monsters/MonsterContent.h"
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
#include "game/common/Tags.h"
#include "game/monsters/Mob.h"
#include "game/monsters/MobBarAnchor.h"
#include "game/monsters/MobWeapon.h"

namespace content {

namespace {

// Draw order in the world: shadows under bodies, weapons over them.
constexpr int kShadowOrder = 8;
constexpr int kBodyOrder = 10;
constexpr int kWeaponOrder = 11;
// Drawn with the world: over every monster's body, under the character (order 20), so a
// crowd's bars never pile up over the player.
constexpr int kBarsOrder = 15;

// The player comes within reach (about 3.2) just after it enters this ring.
constexpr float kDetectionRadius = 3.3f;

eng::GameObject* Child(eng::GameObject& parent, const char* name, eng::Vec3 local = {}) {
    eng::GameObject* go = parent.scene()->Create(name, parent.transform());
    go->transform()->SetLocalPosition(local);
    return go;
}

eng::Image* Bar(eng::GameObject& parent, const char* name, eng::Vec2 size, float y,
                eng::Color color, bool filled) {
    eng::GameObject* go = Child(parent, name);
    auto* rt = go->AddComponent<eng::RectTransform>();
    rt->sizeDelta = size;
    rt->anchoredPosition = {0, y};
    auto* image = go->AddComponent<eng::Image>();
    image->color = color;
    image->raycastTarget = false;
    if (filled) {
        image->type = eng::Image::Type::Filled;
        image->fillMethod = eng::FillMethod::Horizontal;
    }
    return image;
}

void BuildBars(eng::GameObject& root, Mob& mob) {
    eng::GameObject* canvasObject = Child(root, "Canvas");
    auto* barsCanvas = canvasObject->AddComponent<eng::Canvas>();
    barsCanvas->sortingOrder = kBarsOrder;
    barsCanvas->drawWithWorld = true;
    auto* anchor = canvasObject->AddComponent<MobBarAnchor>();
    eng::GameObject* bars = Child(*canvasObject, "Bars");
    auto* rt = bars->AddComponent<eng::RectTransform>();
    rt->sizeDelta = {70, 22};
    rt->pivot = {0.5f, 0};
    anchor->bars = rt;

    const eng::Color frame = eng::Color::RGB(0x14101c, 0.85f);
    Bar(*bars, "HPBack", {70, 11}, 6, frame, false);
    mob.HPFillAmt = Bar(*bars, "HPFill", {66, 7}, 6, eng::Color::RGB(0xff4d5e), true);
    Bar(*bars, "GaugeBack", {70, 9}, -4, frame, false);
    mob.attackGaugeBar = Bar(*bars, "GaugeFill", {66, 5}, -4, eng::Color::RGB(0xffc93c), true);
    mob.CanvasT = canvasObject->transform();
}

void BuildWeapon(eng::GameObject& root, Mob& mob) {
    eng::GameObject* weapon = Child(root, "Weapon");
    auto* picture = weapon->AddComponent<eng::SpriteRenderer>();
    picture->sortingOrder = kWeaponOrder;
    // Its own body, so that aiming moves a body rather than reshaping the monster's.
    auto* body = weapon->AddComponent<eng::Rigidbody2D>();
    body->bodyType = eng::RigidbodyType2D::Kinematic;
    auto* blade = weapon->AddComponent<eng::BoxCollider2D>();
    blade->isTrigger = true;
    blade->size = {0.9f, 0.3f};
    blade->offset = {-0.55f, 0};
    blade->layer = MobLayers::Weapon;
    auto* hit = weapon->AddComponent<MobWeapon>();
    hit->damage = 1;
    mob.WeaponT = weapon->transform();
    mob.MW = hit;
}

}  // namespace

std::vector<eng::SpriteRef> WeaponBank() {
    std::vector<eng::SpriteRef> bank;
    for (int i = 0; i < 9; ++i) bank.push_back(mobart::Weapon(i));
    return bank;
}

eng::Template MobPrefab() {
    return [](eng::GameObject& root) {
        root.name = "Mob";
        root.tag = Tags::Mob;
        MobLayers::Configure();
        auto* picture = root.AddComponent<eng::SpriteRenderer>();
        picture->sortingOrder = kBodyOrder;
        auto* body = root.AddComponent<eng::Rigidbody2D>();
        body->mass = 1;
        body->freezeRotation = true;
        auto* box = root.AddComponent<eng::BoxCollider2D>();
        box->size = {0.9f, 0.75f};
        box->offset = {0, -0.125f};
        box->layer = MobLayers::Body;
        auto* sense = root.AddComponent<eng::CircleCollider2D>();
        sense->isTrigger = true;
        sense->radius = kDetectionRadius;
        sense->layer = MobLayers::Sense;
        sense->separateBroadphase =
            true;  // it meets only the player: no pairs with every box it covers
        root.AddComponent<eng::Animator>(MobAnimatorBank()[0]);

        auto* mob = root.AddComponent<Mob>();
        mob->HP = 40;
        mob->MoveAMTConstant = 0.1f;
        mob->RangeThreshold = 10;
        eng::GameObject* shadow = Child(root, "Shadow", {0, 0.5f, 0});
        auto* shadowPicture = Child(*shadow, "Picture")->AddComponent<eng::SpriteRenderer>();
        shadowPicture->sprite = mobart::Shadow();
        shadowPicture->sortingOrder = kShadowOrder;
        mob->ShadowT = shadow->transform();
        BuildWeapon(root, *mob);
        BuildBars(root, *mob);
        mob->Ball = BallTemplate();
        mob->DeathEffect = DeathEffectTemplate();
    };
}

}  // namespace content
