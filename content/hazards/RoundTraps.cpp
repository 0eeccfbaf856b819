// The traps the round schedule places. Each telegraphs before it hurts: the laser's caution
// line and mark show its aim for two seconds before it fires, and the gun flower's aim line
// and glow brighten for half a second before each shot. The wind hurts nobody itself; its
// drifting motes show which way and how hard it blows.
#include <memory>

#include "content/hazards/HazardArt.h"
#include "content/hazards/HazardContent.h"
#include "content/hazards/Hazards.h"
#include "content/monsters/MobLayers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hazards/Gunflower.h"
#include "game/hazards/WindSock.h"
#include "game/hazards/WindTrap.h"
#include "game/hazards/lasertrap.h"
#include "game/projectiles/BulletType2.h"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimatorController;
using eng::AnimatorTransition;
using namespace hazards;

constexpr float kLaserLength = hazardart::kLaserLength;
constexpr float kWindSockDrop = 1.2f;  // world units below the trap's place

// The turret: it warms up once, then each cycle calls StartBeam at once, its lens glowing
// brighter until the shot ("shoot"), a flash, and two seconds later the next cycle.
std::shared_ptr<const AnimatorController> TurretController() {
    static const auto controller = [] {
        auto warmup = std::make_shared<AnimationClip>("Warmup", 1.5f);
        warmup->AddCustom("Lens", SetAlpha, {{0, 0}, {1.5f, 0.2f}});
        auto charge = std::make_shared<AnimationClip>("Charge", 6.0f, true);
        charge->AddCustom("Lens", SetAlpha, {{0, 0.2f}, {0.7f, 0.2f}, {3.0f, 1}});
        charge->AddScale("Lens", {{0, {0.7f, 0.7f, 1}}, {3.0f, {1.3f, 1.3f, 1}}});
        charge->AddEvent(eng::CallMember(0, &lasertrap::StartBeam));
        auto fire = std::make_shared<AnimationClip>("Fire", 2.0f);
        fire->AddCustom("Lens", SetAlpha, {{0, 1}, {0.6f, 0.2f}});
        fire->AddScale("Lens", {{0, {1.8f, 1.8f, 1}}, {0.4f, {0.7f, 0.7f, 1}}});
        fire->AddPosition("Body", {{0, {0.18f, 0, 0}}, {0.3f, {0, 0, 0}}});
        auto ctl = std::make_shared<AnimatorController>("LaserTrap");
        ctl->AddBool("shoot");
        ctl->AddState("Warmup", warmup).AddState("Charge", charge).AddState("Fire", fire);
        ctl->AddTransition(AnimatorTransition::Between("Warmup", "Charge").ExitTime(1));
        ctl->AddTransition(AnimatorTransition::Between("Charge", "Fire").WhenTrue("shoot"));
        ctl->AddTransition(AnimatorTransition::Between("Fire", "Charge").ExitTime(1));
        return ctl;
    }();
    return controller;
}

// The caution part, on "Beam": the line shows faintly while the turret turns, then blinks
// ever faster with the mark until the shot, about three seconds in.
std::shared_ptr<const AnimatorController> CautionController() {
    static const auto controller = [] {
        auto off = std::make_shared<AnimationClip>("Off", 0.1f, true);
        off->AddCustom("Line", SetAlpha, {{0, 0}});
        off->AddCustom("Mark", SetAlpha, {{0, 0}});
        auto caution = std::make_shared<AnimationClip>("Caution", 3.05f);
        caution->AddCustom("Line", SetAlpha,
                           {{0, 0},
                            {0.3f, 0.35f},
                            {1.0f, 0.35f},
                            {1.2f, 1},
                            {1.5f, 0.45f},
                            {1.8f, 1},
                            {2.05f, 0.45f},
                            {2.3f, 1},
                            {2.5f, 0.45f},
                            {2.7f, 1},
                            {2.82f, 0.5f},
                            {2.94f, 1},
                            {3.05f, 0}});
        caution->AddCustom("Mark", SetAlpha, {{0, 0}, {0.9f, 0}, {1.1f, 1}, {3.0f, 1}, {3.05f, 0}});
        caution->AddScale("Mark", {{0.9f, {0.4f, 0.4f, 1}},
                                   {1.1f, {1.1f, 1.1f, 1}},
                                   {1.25f, {1, 1, 1}},
                                   {2.5f, {1, 1, 1}},
                                   {2.75f, {1.2f, 1.2f, 1}},
                                   {3.0f, {1, 1, 1}}});
        auto ctl = std::make_shared<AnimatorController>("LaserCaution");
        ctl->AddTrigger("Beam");
        ctl->AddState("Off", off).AddState("Caution", caution);
        ctl->AddTransition(AnimatorTransition::FromAnyState("Caution").WhenTrigger("Beam"));
        ctl->AddTransition(AnimatorTransition::Between("Caution", "Off").ExitTime(1));
        return ctl;
    }();
    return controller;
}

// The flower's cycle restarts at every shot ("shoot"): a flash at the barrel, then its
// aim line and glow brighten over the half second before the next one (about 1.42 s on).
std::shared_ptr<AnimationClip> FlowerCycle(const char* name, bool blooms) {
    auto clip = std::make_shared<AnimationClip>(name, 1.42f);
    clip->AddCustom("Aim", SetAlpha, {{0, 0.15f}, {0.9f, 0.3f}, {1.38f, 1}});
    clip->AddCustom("Glow", SetAlpha, {{0, blooms ? 0.0f : 1.0f}, {0.2f, 0}, {0.9f, 0}, {1.4f, 1}});
    clip->AddScale("Glow", {{0, {1.6f, 1.6f, 1}},
                            {0.2f, {0.5f, 0.5f, 1}},
                            {0.9f, {0.5f, 0.5f, 1}},
                            {1.4f, {1.1f, 1.1f, 1}}});
    if (blooms)
        clip->AddScale("Head", {{0, {0.2f, 0.2f, 1}}, {0.4f, {1.1f, 1.1f, 1}}, {0.55f, {1, 1, 1}}});
    else
        clip->AddScale("Head", {{0, {0.9f, 1.12f, 1}}, {0.15f, {1, 1, 1}}});
    return clip;
}

std::shared_ptr<const AnimatorController> FlowerController() {
    static const auto controller = [] {
        auto ctl = std::make_shared<AnimatorController>("Gunflower");
        ctl->AddBool("shoot");
        ctl->AddState("Bloom", FlowerCycle("Bloom", true))
            .AddState("Shot", FlowerCycle("Shot", false));
        // "shoot" is up for a single frame, so the cycle restarts once a shot.
        ctl->AddTransition(AnimatorTransition::FromAnyState("Shot").WhenTrue("shoot"));
        return ctl;
    }();
    return controller;
}

// The seed pops like the monsters' bullets when it hits.
std::shared_ptr<const AnimatorController> SeedController() {
    static const auto controller = [] {
        auto pop = std::make_shared<AnimationClip>("Pop", 0.3f);
        pop->AddScale("", {{0, {1, 1, 1}}, {0.3f, {2.4f, 2.4f, 1}}});
        pop->AddCustom("", SetAlpha, {{0, 1}, {0.3f, 0}});
        auto ctl = std::make_shared<AnimatorController>("FlowerSeed");
        ctl->AddTrigger("Pop");
        ctl->AddState("Fly", nullptr).AddState("Pop", pop);
        ctl->AddTransition(AnimatorTransition::FromAnyState("Pop").WhenTrigger("Pop"));
        return ctl;
    }();
    return controller;
}

}  // namespace

eng::Template WindTrapTemplate() {
    return [](eng::GameObject& root) {
        root.name = "windTrap";
        // Motes over the whole arena, falling slowly and carried sideways by the wind.
        auto* motes = root.AddComponent<eng::ParticleSystem>();
        motes->looping = true;
        motes->duration = 1;
        motes->rateOverTime = 36;
        motes->bursts = {{0, 160}};
        motes->maxParticles = 420;
        motes->shape = eng::ParticleShape::Circle;
        motes->shapeRadius = 11;
        motes->startLifetime = {5, 8};
        motes->startSpeed = {0.1f, 0.4f};
        motes->startSize = {0.2f, 0.4f};
        motes->startColor = eng::Color::RGB(0x9ee6ff, 0.9f);
        motes->colorOverLifetime = eng::Gradient({{0, eng::Color(1, 1, 1, 0)},
                                                  {0.15f, eng::Color(1, 1, 1, 1)},
                                                  {0.75f, eng::Color(1, 1, 1, 0.8f)},
                                                  {1, eng::Color(1, 1, 1, 0)}});
        motes->velocityOverLifetimeY = -1.1f;
        motes->sortingOrder = kWindOrder;
        root.AddComponent<WindTrap>();

        // The windsock stands upright just inside the far rim, low enough that its pole
        // and cloth stay on screen on every screen shape: undo the trap's turn about x
        // (which also makes the trap's z the world's down).
        eng::GameObject* stand = Child(root, "WindSock", {0, 0, kWindSockDrop});
        stand->transform()->SetLocalRotation(eng::Quat::Euler(-90, 0, 0));
        Picture(Child(*stand, "Pole"), hazardart::WindPole(), kTrapOrder);
        eng::GameObject* sock = Child(*stand, "Sock", {0, hazardart::kWindPoleHeight - 0.13f, 0});
        Picture(sock, hazardart::WindSockCloth(), kTrapOrder + 1);
        stand->AddComponent<WindSock>()->Sock = sock->transform();
    };
}

eng::Template LaserTrapTemplate() {
    return [](eng::GameObject& root) {
        root.name = "LaserTrap";
        Picture(Child(root, "Body"), hazardart::Turret(), kTrapOrder);
        const eng::Vec3 muzzle{-hazardart::kTurretMuzzle, 0, 0};
        Picture(Child(root, "Lens", muzzle), hazardart::LensGlow(), kTrapOrder + 1, 0)
            ->transform()
            ->SetLocalScale({0.7f, 0.7f, 1});

        // Both the caution part and the beam run along the turret's -x, into the arena.
        const eng::Quat inward = eng::Quat::Euler(0, 0, 180);
        eng::GameObject* caution = Child(root, "Beam", muzzle);
        caution->transform()->SetLocalRotation(inward);
        Picture(Child(*caution, "Line"), hazardart::CautionLine(), kFloorMarkOrder + 1, 0);
        // The mark stands on the floor just inside the rim, upright when the turret is level.
        eng::GameObject* mark = Child(*caution, "Mark", {2.0f, 0, 0});
        mark->transform()->SetLocalRotation(inward);
        Picture(mark, hazardart::CautionMark(), kTrapOrder, 0);
        caution->AddComponent<eng::Animator>(CautionController());

        eng::GameObject* laser = Child(root, "Laser", muzzle);
        laser->transform()->SetLocalRotation(inward);
        BeamLook look;
        look.length = kLaserLength;
        look.width = 0.45f;
        BuildBeam(*laser, look);
        laser->SetActive(false);

        auto* trap = root.AddComponent<lasertrap>();
        trap->Beam = caution;
        trap->Laser = laser;
        root.AddComponent<eng::Animator>(TurretController());
    };
}

eng::Template FlowerBallTemplate() {
    return [](eng::GameObject& root) {
        root.name = "FlowerBall";
        MobLayers::Configure();
        Picture(&root, hazardart::Seed(), kBeamOrder + 1);
        auto* shape = root.AddComponent<eng::CircleCollider2D>();
        shape->isTrigger = true;
        shape->radius = 0.16f;
        shape->layer = MobLayers::Thrown;
        root.AddComponent<eng::Animator>(SeedController());
        root.AddComponent<BulletType2>();
    };
}

eng::Template BulletTrapTemplate() {
    return [](eng::GameObject& root) {
        root.name = "BulletTrap";
        Picture(Child(root, "Aim", {0, 1.0f, 0}), hazardart::FlowerAim(), kFloorMarkOrder + 1,
                0.15f);
        Picture(Child(root, "Head"), hazardart::Flower(), kStandingTrapOrder)
            ->transform()
            ->SetLocalScale({0.2f, 0.2f, 1});
        Picture(Child(root, "Glow", {0, 0.85f, 0}), hazardart::FlowerGlow(), kStandingTrapOrder + 1,
                0);
        root.AddComponent<eng::Animator>(FlowerController());
        root.AddComponent<Gunflower>()->Ball = FlowerBallTemplate();
    };
}

}  // namespace content
