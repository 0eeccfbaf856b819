#include "content/player/PlayerAnimation.h"

#include "content/player/PlayerArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"

namespace content::player_anim {

namespace {

using eng::AnimationClip;
using eng::AnimatorController;
using eng::AnimatorTransition;
using eng::Color;
namespace art = player_art;

// Shows a pose in a tint; poses alternate every `period` seconds when a second is given.
std::shared_ptr<AnimationClip> PoseClip(const char* name, art::Pose a, art::Pose b, float period,
                                        Color tint) {
    float length = period * 2;
    auto clip = std::make_shared<AnimationClip>(name, length, true);
    clip->AddCustom("",
                    [a, b, tint](eng::GameObject& go, float t) {
                        if (auto* sr = go.GetComponent<eng::SpriteRenderer>()) {
                            sr->sprite = art::Character(t < 0.5f ? a : b);
                            sr->color = tint;
                        }
                    },
                    {{0, 0}, {period - 1e-4f, 0}, {period, 1}, {length, 1}});
    return clip;
}

void SetAlpha(eng::GameObject& go, float alpha) {
    if (auto* sr = go.GetComponent<eng::SpriteRenderer>()) sr->color = sr->color.withAlpha(alpha);
}

}  // namespace

std::shared_ptr<const AnimatorController> Character() {
    static std::shared_ptr<const AnimatorController> c = [] {
        auto ctl = std::make_shared<AnimatorController>("Warrior");
        ctl->AddBool("Move").AddBool("Attacked").AddBool("Roll").AddBool("Realroll");
        const Color plain{1, 1, 1, 1};
        ctl->AddState("Idle", PoseClip("Idle", art::Pose::Stand, art::Pose::Stand, 0.5f, plain))
            .AddState("Move", PoseClip("Move", art::Pose::Step, art::Pose::Stand, 0.14f, plain))
            .AddState("Roll", PoseClip("Roll", art::Pose::Dash, art::Pose::Dash, 0.5f, plain))
            .AddState("Realroll", PoseClip("Realroll", art::Pose::Tuck, art::Pose::Tuck, 0.5f,
                                           Color{1, 1, 1, 0.6f}))
            .AddState("Attacked", PoseClip("Attacked", art::Pose::Stand, art::Pose::Stand, 0.5f,
                                           Color{1, 0.55f, 0.55f, 1}));
        // The dodge shows over the dash, the dash over the hit.
        ctl->AddTransition(
            AnimatorTransition::FromAnyState("Realroll").WhenTrue("Realroll").NoTransitionToSelf());
        ctl->AddTransition(AnimatorTransition::FromAnyState("Roll")
                               .WhenTrue("Roll")
                               .WhenFalse("Realroll")
                               .NoTransitionToSelf());
        ctl->AddTransition(AnimatorTransition::FromAnyState("Attacked")
                               .WhenTrue("Attacked")
                               .WhenFalse("Roll")
                               .WhenFalse("Realroll")
                               .NoTransitionToSelf());
        ctl->AddTransition(AnimatorTransition::Between("Realroll", "Idle").WhenFalse("Realroll"));
        ctl->AddTransition(AnimatorTransition::Between("Roll", "Idle").WhenFalse("Roll"));
        ctl->AddTransition(AnimatorTransition::Between("Attacked", "Idle").WhenFalse("Attacked"));
        ctl->AddTransition(AnimatorTransition::Between("Idle", "Move").WhenTrue("Move"));
        ctl->AddTransition(AnimatorTransition::Between("Move", "Idle").WhenFalse("Move"));
        return ctl;
    }();
    return c;
}

std::shared_ptr<const AnimatorController> HitFlash() {
    static std::shared_ptr<const AnimatorController> c = [] {
        // The overlay follows the character's facing.
        auto follow = [](eng::GameObject& go, float alpha) {
            auto* sr = go.GetComponent<eng::SpriteRenderer>();
            if (!sr) return;
            sr->color = Color{1, 0.2f, 0.2f, alpha};
            if (eng::Transform* parent = go.transform()->parent())
                if (auto* body = parent->gameObject()->GetComponent<eng::SpriteRenderer>())
                    sr->flipX = body->flipX;
        };
        auto hidden = std::make_shared<AnimationClip>("Hidden", 1, true);
        hidden->AddCustom("", follow, {{0, 0}});
        auto flash = std::make_shared<AnimationClip>("Flash", 0.3f, false);
        flash->AddCustom("", follow, {{0, 0.85f}, {0.3f, 0}});
        auto ctl = std::make_shared<AnimatorController>("HitFlash");
        ctl->AddTrigger("Attacked").AddState("Hidden", hidden).AddState("Flash", flash);
        ctl->AddTransition(AnimatorTransition::FromAnyState("Flash").WhenTrigger("Attacked"));
        ctl->AddTransition(AnimatorTransition::Between("Flash", "Hidden").ExitTime(1));
        return ctl;
    }();
    return c;
}

std::shared_ptr<const AnimatorController> BulletPop() {
    static std::shared_ptr<const AnimatorController> c = [] {
        auto fly = std::make_shared<AnimationClip>("Fly", 1, true);
        auto pop = std::make_shared<AnimationClip>("Pop", 0.17f, false);
        pop->AddScale("", {{0, {1, 1, 1}}, {0.17f, {2.4f, 2.4f, 1}}});
        pop->AddCustom("", SetAlpha, {{0, 1}, {0.17f, 0}});
        auto ctl = std::make_shared<AnimatorController>("BulletPop");
        ctl->AddTrigger("Pop").AddState("Fly", fly).AddState("Pop", pop);
        ctl->AddTransition(
            AnimatorTransition::FromAnyState("Pop").WhenTrigger("Pop").NoTransitionToSelf());
        return ctl;
    }();
    return c;
}

std::shared_ptr<const AnimatorController> FadeOut(float seconds, float scaleFrom, float scaleTo) {
    auto clip = std::make_shared<AnimationClip>("FadeOut", seconds, false);
    clip->AddScale("", {{0, {scaleFrom, scaleFrom, 1}}, {seconds, {scaleTo, scaleTo, 1}}});
    clip->AddCustom("", SetAlpha, {{0, 1}, {seconds * 0.4f, 0.9f}, {seconds, 0}});
    clip->AddEvent({seconds, [](eng::GameObject& go) { eng::Destroy(&go); }});
    auto ctl = std::make_shared<AnimatorController>("FadeOut");
    ctl->AddState("FadeOut", clip);
    return ctl;
}

}  // namespace content::player_anim
