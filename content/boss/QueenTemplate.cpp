// The queen (Boss[5]): a standing monster that never walks, with her beam holder circling
// just beyond the floor's edge. Before each beam the holder swells and a thin line shows
// where the beam will run, across the floor through the queen; the beam pulls whoever it
// hits back towards the centre.
#include <memory>

#include "content/boss/BossArt.h"
#include "content/boss/BossContent.h"
#include "content/hazards/HazardContent.h"
#include "content/monsters/MonsterContent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/monsters/Mob.h"
#include "game/monsters/MobBarAnchor.h"
#include "game/monsters/QueenMob.h"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimatorController;
using eng::AnimatorTransition;

// The standing monster kind she is built on: it never walks and its attack is a wail.
constexpr int kStandingKind = 18;
constexpr float kBeamLength = 18;  // from the holder across the whole floor
constexpr int kHolderOrder = 26;
constexpr int kWarningOrder = 4;

void SetSprite(eng::GameObject& go, const eng::SpriteRef& sprite) {
    auto* sr = go.GetComponent<eng::SpriteRenderer>();
    if (sr && sr->sprite != sprite) sr->sprite = sprite;
}

std::shared_ptr<AnimationClip> QueenClip(const char* name, bool angry, float length, bool loop,
                                         eng::Color tint = {1, 1, 1, 1}) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    eng::SpriteRef picture = bossart::Body(bossart::Look::Queen, angry);
    clip->AddCustom("", [picture, tint](eng::GameObject& go, float) {
        SetSprite(go, picture);
        if (auto* sr = go.GetComponent<eng::SpriteRenderer>()) sr->color = tint;
    });
    return clip;
}

// The holder: turning and humming, then "Beam" swells it and shows the line for the 0.51 s
// before the beam fires.
std::shared_ptr<const AnimatorController> HolderController() {
    static const auto controller = [] {
        auto hum = std::make_shared<AnimationClip>("Hum", 1.0f, true);
        hum->AddScale("", {{0, {1, 1, 1}}, {0.5f, {1.08f, 1.08f, 1}}, {1, {1, 1, 1}}});
        hum->AddActive("Warning", {{0, false}});
        auto charge = std::make_shared<AnimationClip>("Charge", 0.6f, false);
        charge->AddScale("", {{0, {1, 1, 1}}, {0.5f, {1.6f, 1.6f, 1}}, {0.6f, {1, 1, 1}}});
        charge->AddActive("Warning", {{0, true}, {0.52f, false}});
        charge->AddCustom("Warning",
                          [](eng::GameObject& go, float alpha) {
                              if (auto* sr = go.GetComponent<eng::SpriteRenderer>())
                                  sr->color = sr->color.withAlpha(alpha);
                          },
                          {{0, 0.2f}, {0.25f, 0.9f}, {0.3f, 0.4f}, {0.5f, 1}});
        auto ctl = std::make_shared<AnimatorController>("BeamHolder");
        ctl->AddTrigger("Beam");
        ctl->AddState("Hum", hum).AddState("Charge", charge);
        ctl->AddTransition(AnimatorTransition::FromAnyState("Charge").WhenTrigger("Beam"));
        ctl->AddTransition(AnimatorTransition::Between("Charge", "Hum").ExitTime(1));
        return ctl;
    }();
    return controller;
}

void BuildBeamRig(eng::GameObject& root) {
    eng::Scene* scene = root.scene();
    eng::GameObject* pivot = scene->Create("BeamPivot", root.transform());
    // Its own body, so that the sweep turns a body rather than reshaping the queen's.
    pivot->AddComponent<eng::Rigidbody2D>()->bodyType = eng::RigidbodyType2D::Kinematic;
    eng::GameObject* holder = scene->Create("BeamHolder", pivot->transform());
    holder->transform()->SetLocalPosition({8, 0, 0});
    auto* sr = holder->AddComponent<eng::SpriteRenderer>();
    sr->sprite = bossart::BeamHolder();
    sr->sortingOrder = kHolderOrder;
    // Child 0 of the holder: the beam, pointing back across the floor.
    eng::GameObject* ray = scene->Create("Beam", holder->transform());
    ray->transform()->SetLocalRotation(eng::Quat::Euler(0, 0, 180));
    BeamLook look;
    look.length = kBeamLength;
    look.width = 0.6f;
    look.glow = eng::Color::RGB(0xff3ba8);
    look.isForFinalboss = true;
    look.firesOnTrigger = true;
    BuildBeam(*ray, look);
    eng::GameObject* warning = scene->Create("Warning", holder->transform());
    warning->transform()->SetLocalPosition({-kBeamLength * 0.5f, 0, 0});
    warning->transform()->SetLocalScale({kBeamLength, 1, 1});
    auto* line = warning->AddComponent<eng::SpriteRenderer>();
    line->sprite = bossart::WarningLine();
    line->sortingOrder = kWarningOrder;
    warning->SetActive(false);
    holder->AddComponent<eng::Animator>(HolderController());
    pivot->AddComponent<QueenMob>();
}

}  // namespace

std::shared_ptr<const AnimatorController> QueenController() {
    static const auto controller = [] {
        auto ctl = std::make_shared<AnimatorController>("Queen");
        // The monster's parameters, so that its loop and death steps find them all.
        ctl->AddBool("Move").AddBool("Roll").AddBool("Attacked").AddBool("Skill");
        ctl->AddTrigger("Flip").AddTrigger("Die").AddTrigger("Dead");
        auto idle = QueenClip("Idle", false, 1.4f, true);
        idle->AddScale("", {{0, {1, 1, 1}}, {0.7f, {1.02f, 0.98f, 1}}, {1.4f, {1, 1, 1}}});
        auto hit = QueenClip("Hit", true, 0.1f, true, eng::Color(1, 0.45f, 0.45f, 1));
        auto dead = QueenClip("Dead", true, 0.3f, false);
        dead->AddScale("", {{0, {1, 1, 1}}, {0.3f, {1.3f, 0.4f, 1}}});
        ctl->AddState("Idle", idle).AddState("Hit", hit).AddState("Dead", dead);
        ctl->AddTransition(
            AnimatorTransition::FromAnyState("Dead").WhenTrigger("Dead").NoTransitionToSelf());
        ctl->AddTransition(
            AnimatorTransition::FromAnyState("Hit").WhenTrue("Attacked").NoTransitionToSelf());
        ctl->AddTransition(AnimatorTransition::Between("Hit", "Idle").WhenFalse("Attacked"));
        return ctl;
    }();
    return controller;
}

eng::Template QueenTemplate() {
    return [](eng::GameObject& root) {
        MobPrefab()(root);
        root.name = "Queen";
        BuildBeamRig(root);
        Mob* mob = root.GetComponent<Mob>();
        mob->Setting(kStandingKind);
        root.GetComponent<eng::Animator>()->SetController(QueenController());
        // Her own look: a taller box, the shadow at her feet, the bars over her crown.
        eng::Vec2 box = bossart::SizeOf(bossart::Look::Queen).box;
        auto* solid = root.GetComponent<eng::BoxCollider2D>();
        solid->size = box;
        solid->offset = {0, 0};
        if (eng::Transform* shadow = root.transform()->Find("Shadow/Picture")) {
            shadow->SetLocalPosition({0, -box.y * 0.5f - mob->ShadowT->localPosition().y, 0});
            shadow->SetLocalScale({box.x / 0.9f, box.x / 0.9f, 1});
        }
        if (eng::Transform* weapon = root.transform()->Find("Weapon"))
            weapon->gameObject()->GetComponent<eng::Rigidbody2D>()->SetEnabled(false);
        if (auto* anchor = root.GetComponentInChildren<MobBarAnchor>(true))
            anchor->height = box.y * 0.5f + 0.3f;
    };
}

}  // namespace content
