// The twenty monster controllers. Every kind has the same states (standing, walking, the
// attack, its skill, the hit flash, the throw, the split and death) over its own pictures;
// entering the standing state gives the object the kind's body box, shadow and bars.
#include <array>
#include <memory>
#include <string>

#include "content/monsters/MobArt.h"
#include "content/monsters/MobLooks.h"
#include "content/monsters/MonsterContent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimatorController;
using eng::AnimatorTransition;
using mobart::Pose;

// Shows pose `a` for the first half of the clip and `b` for the second.
std::shared_ptr<AnimationClip> PoseClip(const std::string& name, int kind, Pose a, Pose b,
                                        float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    // The two pictures, drawn at the first showing; the clip runs every frame of every
    // monster, so it only touches the renderer when the picture changes.
    auto poses = std::make_shared<std::array<eng::SpriteRef, 2>>();
    clip->AddCustom("", [kind, a, b, poses](eng::GameObject& go, float t) {
        eng::SpriteRef& pose = (*poses)[t < 0.5f ? 0 : 1];
        if (!pose) pose = mobart::Body(kind, t < 0.5f ? a : b);
        auto* sr = go.GetComponent<eng::SpriteRenderer>();
        if (sr && sr->sprite != pose) sr->sprite = pose;
    });
    return clip;
}

// The body squashes and fades out.
std::shared_ptr<AnimationClip> FadeClip(const std::string& name, int kind) {
    auto clip = std::make_shared<AnimationClip>(name, 0.3f, false);
    clip->AddCustom("",
                    [kind](eng::GameObject& go, float alpha) {
                        if (auto* sr = go.GetComponent<eng::SpriteRenderer>()) {
                            sr->sprite = mobart::Body(kind, Pose::Down);
                            sr->color = sr->color.withAlpha(alpha);
                        }
                    },
                    {{0, 1}, {0.3f, 0}});
    return clip;
}

std::shared_ptr<const AnimatorController> Build(int kind) {
    auto ctl = std::make_shared<AnimatorController>("Mob" + std::to_string(kind));
    // The charger's skill is a one-shot trigger; the others hold a bool while it lasts.
    bool skillTrigger = kind == 2;
    ctl->AddBool("Move").AddBool("Roll").AddBool("Attacked");
    if (skillTrigger)
        ctl->AddTrigger("Skill");
    else
        ctl->AddBool("Skill");
    ctl->AddTrigger("Flip").AddTrigger("Die").AddTrigger("Dead");

    auto idle = PoseClip("Idle", kind, Pose::Idle, Pose::Breathe, 1.2f, true);
    idle->AddEvent({0, [kind](eng::GameObject& go) { mobart::ApplyLook(go, kind); }});
    ctl->AddState("Idle", idle)
        .AddState("Walk", PoseClip("Walk", kind, Pose::Step, Pose::Idle, 0.36f, true))
        .AddState("Roll", PoseClip("Roll", kind, Pose::Attack, Pose::Attack, 0.3f, true))
        .AddState("Skill", PoseClip("Skill", kind, Pose::Skill, Pose::Attack, 0.5f, !skillTrigger))
        .AddState("Hit", PoseClip("Hit", kind, Pose::Hurt, Pose::Hurt, 0.1f, true))
        .AddState("Flip", PoseClip("Flip", kind, Pose::Skill, Pose::Attack, 0.4f, false))
        .AddState("Die", FadeClip("Die", kind))
        .AddState("Dead", FadeClip("Dead", kind));

    ctl->AddTransition(
        AnimatorTransition::FromAnyState("Dead").WhenTrigger("Dead").NoTransitionToSelf());
    ctl->AddTransition(
        AnimatorTransition::FromAnyState("Die").WhenTrigger("Die").NoTransitionToSelf());
    ctl->AddTransition(AnimatorTransition::FromAnyState("Flip").WhenTrigger("Flip"));
    ctl->AddTransition(
        AnimatorTransition::FromAnyState("Hit").WhenTrue("Attacked").NoTransitionToSelf());
    ctl->AddTransition(AnimatorTransition::Between("Hit", "Idle").WhenFalse("Attacked"));
    ctl->AddTransition(AnimatorTransition::Between("Flip", "Idle").ExitTime(1));
    if (skillTrigger) {
        ctl->AddTransition(AnimatorTransition::FromAnyState("Skill").WhenTrigger("Skill"));
        ctl->AddTransition(AnimatorTransition::Between("Skill", "Idle").ExitTime(1));
    } else {
        for (const char* from : {"Idle", "Walk", "Roll"})
            ctl->AddTransition(AnimatorTransition::Between(from, "Skill").WhenTrue("Skill"));
        ctl->AddTransition(AnimatorTransition::Between("Skill", "Idle").WhenFalse("Skill"));
    }
    for (const char* from : {"Idle", "Walk"})
        ctl->AddTransition(AnimatorTransition::Between(from, "Roll").WhenTrue("Roll"));
    ctl->AddTransition(AnimatorTransition::Between("Roll", "Idle").WhenFalse("Roll"));
    ctl->AddTransition(AnimatorTransition::Between("Idle", "Walk").WhenTrue("Move"));
    ctl->AddTransition(AnimatorTransition::Between("Walk", "Idle").WhenFalse("Move"));
    return ctl;
}

}  // namespace

std::vector<std::shared_ptr<const AnimatorController>> MobAnimatorBank() {
    static const std::vector<std::shared_ptr<const AnimatorController>> bank = [] {
        std::vector<std::shared_ptr<const AnimatorController>> out;
        for (int kind = 0; kind < 20; ++kind) out.push_back(Build(kind));
        return out;
    }();
    return bank;
}

}  // namespace content
