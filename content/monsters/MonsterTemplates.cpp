// What monsters throw and leave behind: the shooter's ball and the warrior's bolt (each
// with its "Pop"), the hole that opens under the player, and the dust of a fall.
#include <memory>

#include "content/monsters/FxArt.h"
#include "content/monsters/MobLayers.h"
#include "content/monsters/MonsterContent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hazards/BadZone.h"
#include "game/monsters/EffectLifetime.h"
#include "game/projectiles/BulletType2.h"
#include "game/projectiles/bullet.h"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimatorController;
using eng::AnimatorTransition;

constexpr int kThrownOrder = 30;  // over monsters and the player
constexpr int kFloorMarkOrder = 5;

// Flying, then on "Pop" a quick swell and fade.
std::shared_ptr<const AnimatorController> PopController() {
    // The controller is built once, on the first call, and every thrown object's animator gets the
    // same pointer.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto ctl = std::make_shared<AnimatorController>("Pop");
        ctl->AddTrigger("Pop");
        auto pop = std::make_shared<AnimationClip>("Pop", 0.3f, false);
        pop->AddScale("", {{0, {1, 1, 1}}, {0.3f, {2.2f, 2.2f, 1}}});
        // The curve's value reaches the callback as alpha, 1 at the start and 0 at 0.3 s. Only
        // alpha is replaced, so the picture keeps the rest of its colour while it fades.
        pop->AddCustom("",
                       [](eng::GameObject& go, float alpha) {
                           if (auto* sr = go.GetComponent<eng::SpriteRenderer>())
                               sr->color = sr->color.withAlpha(alpha);
                       },
                       {{0, 1}, {0.3f, 0}});
        // "Fly" has no clip, so nothing touches scale or colour until the trigger comes.
        ctl->AddState("Fly", nullptr).AddState("Pop", pop);
        ctl->AddTransition(AnimatorTransition::FromAnyState("Pop").WhenTrigger("Pop"));
        return ctl;
    }();
    return controller;
}

// The hole: a warning mark that grows for half a second, then the open hole, which is
// dangerous from the moment it opens until it goes.
std::shared_ptr<const AnimatorController> HoleController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto ctl = std::make_shared<AnimatorController>("Hole");
        auto open = std::make_shared<AnimationClip>("Open", 1.0f, false);
        // "Picture" is the path to the child that HoleTemplate creates. The two names must stay
        // the same, or the curves find nothing to move.
        open->AddScale("Picture", {{0, {0.3f, 0.3f, 1}}, {0.5f, {1, 1, 1}}});
        // No keys are given here, so the callback gets the clip's own time. The clip lasts exactly
        // 1 second, so 0.5 is the same moment in seconds and as a fraction. The growth ends, the
        // picture changes and the event fires at that moment; move all three together.
        open->AddCustom("Picture", [](eng::GameObject& go, float t) {
            if (auto* sr = go.GetComponent<eng::SpriteRenderer>())
                sr->sprite = t < 0.5f ? fxart::HoleWarning() : fxart::HoleOpen();
        });
        // BadZone sits on the root beside the animator, not on the picture.
        open->AddEvent(eng::CallMember(0.5f, &BadZone::SetBadzone));
        ctl->AddState("Open", open);
        return ctl;
    }();
    return controller;
}

// Flight is the component that moves the object. The returned function keeps `name` as a bare
// pointer, so it must outlive the template; the string literals passed below do.
template <class Flight>
eng::Template Projectile(const char* name, eng::SpriteRef sprite, float radius) {
    return [name, sprite, radius](eng::GameObject& root) {
        root.name = name;
        // Comes before the collider takes its layer from MobLayers; HoleTemplate keeps the same
        // order.
        MobLayers::Configure();
        auto* picture = root.AddComponent<eng::SpriteRenderer>();
        picture->sprite = sprite;
        picture->sortingOrder = kThrownOrder;
        auto* shape = root.AddComponent<eng::CircleCollider2D>();
        shape->isTrigger = true;
        shape->radius = radius;
        shape->layer = MobLayers::Thrown;
        root.AddComponent<eng::Animator>(PopController());
        // Added last, so the renderer, collider and animator are already on the object when the
        // flight component arrives.
        root.AddComponent<Flight>();
    };
}

}  // namespace

eng::Template BallTemplate() {
    return Projectile<bullet>("Ball", fxart::Ball(), 0.2f);
}

eng::Template BulletType2Template() {
    return Projectile<BulletType2>("BulletType2", fxart::Bolt(), 0.14f);
}

eng::Template HoleTemplate() {
    return [](eng::GameObject& root) {
        root.name = "Hole";
        MobLayers::Configure();
        // The picture is a child so that the clip's growth scales it alone. The collider on the
        // root keeps its radius of 0.7 throughout.
        eng::GameObject* picture = root.scene()->Create("Picture", root.transform());
        // No sprite is set here, since the clip picks the warning or the open hole as it plays.
        picture->AddComponent<eng::SpriteRenderer>()->sortingOrder = kFloorMarkOrder;
        auto* area = root.AddComponent<eng::CircleCollider2D>();
        area->isTrigger = true;
        area->radius = 0.7f;
        area->layer = MobLayers::Thrown;
        root.AddComponent<eng::Animator>(HoleController());
        root.AddComponent<BadZone>();
    };
}

eng::Template DeathEffectTemplate() {
    return [](eng::GameObject& root) {
        root.name = "DeathEffect";
        auto* dust = root.AddComponent<eng::ParticleSystem>();
        dust->looping = false;
        dust->duration = 0.2f;
        // With no steady rate, all the dust comes from the single burst of 26 at time 0.
        dust->rateOverTime = 0;
        dust->bursts = {{0, 26}};
        dust->shape = eng::ParticleShape::Circle;
        dust->shapeRadius = 0.3f;
        dust->startLifetime = {0.4f, 0.8f};
        dust->startSpeed = {1.0f, 3.2f};
        dust->startSize = {0.15f, 0.35f};
        dust->startColor = eng::Color::RGB(0xe8dcc8);
        dust->colorOverLifetime = eng::Gradient(eng::Color(1, 1, 1, 0.9f), eng::Color(1, 1, 1, 0));
        dust->sizeOverLifetime = {1, 2.2f};
        dust->velocityOverLifetimeY = -2.5f;
        dust->sortingOrder = kThrownOrder;
        // Longer than the dust needs: the last particles start at time 0 and live at most 0.8 s,
        // so they are gone before the second is up.
        root.AddComponent<EffectLifetime>()->seconds = 1;
    };
}

}  // namespace content
