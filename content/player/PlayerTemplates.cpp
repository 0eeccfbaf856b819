// The character and what it makes: its weapon with the charge glow, the beam and the aim
// line; its shield and hit flash; the dash, shield and hit-spark effects; the bullet.
#include "content/player/PlayerAnimation.h"
#include "content/player/PlayerArt.h"
#include "content/player/PlayerContent.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/Tags.h"
#include "game/player/DazedMark.h"
#include "game/player/MoveCharacter.h"
#include "game/player/SelfHide.h"
#include "game/player/changemyrotation.h"
#include "game/projectiles/BulletType3.h"

namespace content {

namespace {

namespace art = player_art;
namespace anim = player_anim;

// Draw order of the character's parts in the world. Monsters' bodies draw at 10 and 11 and
// their bars at 15: the ring at the feet goes over their bodies, the outline and the
// character over their bars, so the player is found at a glance in any crowd.
constexpr int kRingOrder = 12;
constexpr int kShadowOrder = 18;
constexpr int kOutlineOrder = 19;
constexpr int kBodyOrder = 20;
constexpr int kFlashOrder = 21;
constexpr int kWeaponOrder = 22;
constexpr int kGlowOrder = 23;
constexpr int kEffectOrder = 24;
constexpr int kPointerOrder = 26;

// Player bullets pass through each other (the shotgun's five start at one point).
constexpr int kPlayerBulletLayer = 9;

eng::SpriteRenderer* Picture(eng::GameObject* go, eng::SpriteRef sprite, int order) {
    auto* sr = go->AddComponent<eng::SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = order;
    return sr;
}

eng::GameObject* Child(eng::Scene& scene, const char* name, eng::Transform* parent,
                       eng::Vec3 local) {
    eng::GameObject* go = scene.Create(name, parent);
    go->transform()->SetLocalPosition(local);
    return go;
}

// A picture that fades out as it grows, then goes.
eng::Template Effect(const char* name, eng::SpriteRef sprite, float seconds, float from, float to) {
    auto controller = anim::FadeOut(seconds, from, to);
    return [name, sprite, controller](eng::GameObject& root) {
        root.name = name;
        Picture(&root, sprite, kEffectOrder);
        root.AddComponent<eng::Animator>(controller);
    };
}

void BuildWeapon(eng::Scene& scene, eng::GameObject* player, MoveCharacter& mc) {
    eng::GameObject* weapon = Child(scene, "WeaponT", player->transform(), {0, -0.08f, 0});
    float s = art::kWeaponScale;
    weapon->transform()->SetLocalScale({s, s, 1});
    Picture(weapon, art::Weapon(0, 0), kWeaponOrder);
    weapon->AddComponent<eng::Animator>(WeaponAnimatorBank()[0]);
    weapon->AddComponent<changemyrotation>();
    // Children in this order: the beam must be child 1.
    eng::GameObject* glow = Child(scene, "Glow", weapon->transform(), {-4.6f, 0, 0});
    Picture(glow, art::ChargeGlow(), kGlowOrder);
    glow->SetActive(false);
    eng::GameObject* beam = Child(scene, "Beam", weapon->transform(), {-4.6f, 0, 0});
    Picture(beam, art::Beam(), kGlowOrder);
    beam->AddComponent<SelfHide>()->seconds = 0.2f;
    beam->SetActive(false);
    eng::GameObject* aim = Child(scene, "Aim", weapon->transform(), {-6, 0, 0});
    Picture(aim, art::AimLine(), kShadowOrder + 1);
    aim->SetActive(false);
    mc.WeaponT = weapon->transform();
}

}  // namespace

eng::GameObject* BuildPlayer(eng::Scene& scene) {
    // Awake waits for the whole tree, as for a template.
    scene.BeginBuild();
    eng::GameObject* player = scene.Create("Warrior");
    player->tag = Tags::Warrior;
    Picture(player, art::Character(), kBodyOrder);
    auto* body = player->AddComponent<eng::Rigidbody2D>();
    body->mass = 1;
    body->freezeRotation = true;
    auto* feet = player->AddComponent<eng::CircleCollider2D>();
    feet->radius = kFeetRadius;
    feet->offset = {0, kFeetOffsetY};
    player->AddComponent<eng::Animator>(anim::Character());

    Picture(Child(scene, "Shadow", player->transform(), {0, -0.64f, 0}), art::Shadow(),
            kShadowOrder);
    eng::GameObject* ring = Child(scene, "MarkerRing", player->transform(), {0, -0.62f, 0});
    Picture(ring, art::MarkerRing(), kRingOrder);
    ring->AddComponent<eng::Animator>(anim::MarkerRing());
    eng::GameObject* outline = Child(scene, "Outline", player->transform(), {});
    Picture(outline, art::CharacterOutline(art::Pose::Stand), kOutlineOrder);
    outline->AddComponent<eng::Animator>(anim::Outline());
    eng::GameObject* pointer = Child(scene, "MarkerPointer", player->transform(), {0, 1.1f, 0});
    Picture(pointer, art::MarkerPointer(), kPointerOrder);
    pointer->AddComponent<eng::Animator>(anim::MarkerPointer());
    eng::GameObject* dazed = Child(scene, "Dazed", player->transform(), {0, 0.74f, 0});
    auto* stars = dazed->AddComponent<DazedMark>();
    stars->stars = Picture(dazed, art::Dazed(0), kPointerOrder);
    stars->stars->SetEnabled(false);
    for (int f = 0; f < art::kDazedFrames; ++f) stars->frames.push_back(art::Dazed(f));
    auto* mc = player->AddComponent<MoveCharacter>();
    BuildWeapon(scene, player, *mc);

    eng::GameObject* shield = Child(scene, "ShieldT", player->transform(), {0.38f, 0.21f, 0});
    mc->ShieldSR = Picture(shield, art::Shield(), kWeaponOrder);
    mc->ShieldT = shield->transform();

    eng::GameObject* flash = Child(scene, "AttackedTeul", player->transform(), {});
    Picture(flash, art::CharacterFlash(), kFlashOrder)->color = {1, 1, 1, 0};
    mc->AttackedTeul = flash->AddComponent<eng::Animator>(anim::HitFlash());

    eng::GameObject* bubble =
        Child(scene, "ShieldOngoingEffect", player->transform(), {0, -0.05f, 0});
    Picture(bubble, art::ShieldBubble(), kEffectOrder);
    bubble->AddComponent<SelfHide>()->seconds = 1;
    bubble->SetActive(false);
    mc->ShieldOngoingEffect = bubble;

    mc->AttackEffect = Effect("AttackEffect", art::DashStreak(), 0.3f, 1, 1.15f);
    mc->ShieldEffect = Effect("ShieldEffect", art::ShieldBurst(), 0.5f, 0.35f, 1.3f);
    mc->FireEffect = Effect("FireEffect", art::Spark(), 0.2f, 0.6f, 1.4f);
    scene.EndBuild(player);
    return player;
}

eng::Template BulletType3Template() {
    return [](eng::GameObject& root) {
        root.name = "BulletType3";
        eng::Physics2D::IgnoreLayerCollision(kPlayerBulletLayer, kPlayerBulletLayer);
        Picture(&root, art::Bullet(), kWeaponOrder);
        auto* body = root.AddComponent<eng::Rigidbody2D>();
        body->mass = 0.05f;
        body->freezeRotation = true;
        auto* shape = root.AddComponent<eng::CircleCollider2D>();
        shape->radius = 0.1f;
        shape->layer = kPlayerBulletLayer;
        root.AddComponent<eng::Animator>(anim::BulletPop());
        root.AddComponent<BulletType3>();
    };
}

}  // namespace content
