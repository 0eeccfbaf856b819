/*
 * Builds, in code, the animator controllers behind the warrior's look: pose changes, tints,
 * blinks, pulses and effects that remove themselves. A clip either moves or scales its object, or
 * hands a curve's value to a callback that writes to the SpriteRenderer. HitFlash and Outline read
 * the renderer of their parent, so they belong on direct children of the object that shows the
 * character. All controllers but FadeOut are built once and shared; FadeOut depends on its
 * arguments and makes a new one for each call.
 */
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
    // One period for each pose: the "Move" clip with 0.14 loops every 0.28 s. Passing the same
    // pose twice gives a still picture.
    float length = period * 2;
    auto clip = std::make_shared<AnimationClip>(name, length, true);
    // The keys make a step and not a blend. With a period of 0.14 the value stays 0 until 0.1399
    // s, then is 1 until the loop ends at 0.28 s.
    clip->AddCustom("",
                    [a, b, tint](eng::GameObject& go, float t) {
                        if (auto* sr = go.GetComponent<eng::SpriteRenderer>()) {
                            // Here t is the curve's value, 0 or 1, and not a time.
                            sr->sprite = art::Character(t < 0.5f ? a : b);
                            // Written by every state's clip, so each state undoes the tint of the
                            // one before. After "Realroll", with its alpha of 0.6, the next state
                            // brings the character back to full strength.
                            sr->color = tint;
                        }
                    },
                    {{0, 0}, {period - 1e-4f, 0}, {period, 1}, {length, 1}});
    return clip;
}

// Curve callback shared by BulletPop and FadeOut. It leaves the colour's other channels alone.
void SetAlpha(eng::GameObject& go, float alpha) {
    if (auto* sr = go.GetComponent<eng::SpriteRenderer>()) sr->color = sr->color.withAlpha(alpha);
}

}  // namespace

std::shared_ptr<const AnimatorController> Character() {
    static std::shared_ptr<const AnimatorController> c = [] {
        auto ctl = std::make_shared<AnimatorController>("Warrior");
        // These names are the contract with the code that sets them, and the transitions below
        // look them up by the same text.
        ctl->AddBool("Move").AddBool("Attacked").AddBool("Roll").AddBool("Realroll");
        const Color plain{1, 1, 1, 1};
        ctl->AddState("Idle", PoseClip("Idle", art::Pose::Stand, art::Pose::Stand, 0.5f, plain))
            .AddState("Move", PoseClip("Move", art::Pose::Step, art::Pose::Stand, 0.14f, plain))
            .AddState("Roll", PoseClip("Roll", art::Pose::Dash, art::Pose::Dash, 0.5f, plain))
            .AddState("Realroll", PoseClip("Realroll", art::Pose::Tuck, art::Pose::Tuck, 0.5f,
                                           Color{1, 1, 1, 0.6f}))
            // No tint: a reddened character reads as a red monster. The hit overlay blinks.
            .AddState("Attacked",
                      PoseClip("Attacked", art::Pose::Stand, art::Pose::Stand, 0.5f, plain));
        // The dodge shows over the dash, the dash over the hit.
        ctl->AddTransition(
            AnimatorTransition::FromAnyState("Realroll").WhenTrue("Realroll").NoTransitionToSelf());
        // The WhenFalse conditions let only one of the three any-state transitions hold at a time.
        // With "Roll" and "Realroll" both true, only "Realroll" matches; without the guard, each
        // state would keep calling the other in, as NoTransitionToSelf bars only a state's own
        // restart.
        ctl->AddTransition(AnimatorTransition::FromAnyState("Roll")
                               .WhenTrue("Roll")
                               .WhenFalse("Realroll")
                               .NoTransitionToSelf());
        ctl->AddTransition(AnimatorTransition::FromAnyState("Attacked")
                               .WhenTrue("Attacked")
                               .WhenFalse("Roll")
                               .WhenFalse("Realroll")
                               .NoTransitionToSelf());
        // Each special state falls back to "Idle" when its flag clears. If "Move" is still true,
        // the transition from "Idle" then takes the character on to walking.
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
            // Replaces the whole colour, so whatever tint the overlay had before is lost.
            sr->color = Color{1, 1, 1, alpha};
            // Without a parent, or a renderer on it, the overlay keeps the facing it had.
            if (eng::Transform* parent = go.transform()->parent())
                if (auto* body = parent->gameObject()->GetComponent<eng::SpriteRenderer>())
                    sr->flipX = body->flipX;
        };
        auto hidden = std::make_shared<AnimationClip>("Hidden", 1, true);
        // A single key at 0 keeps the overlay invisible, yet the callback still runs, so the
        // facing is already right when a flash begins.
        hidden->AddCustom("", follow, {{0, 0}});
        // Two white blinks: "you were hit", in no monster's colour.
        auto flash = std::make_shared<AnimationClip>("Flash", 0.36f, false);
        // Keys 0.001 s apart make hard edges. The overlay is lit until 0.07, dark until 0.14, lit
        // again until 0.21 and then fades out by 0.36.
        flash->AddCustom("", follow,
                         {{0, 0.9f},
                          {0.07f, 0.9f},
                          {0.071f, 0},
                          {0.14f, 0},
                          {0.141f, 0.9f},
                          {0.21f, 0.9f},
                          {0.36f, 0}});
        auto ctl = std::make_shared<AnimatorController>("HitFlash");
        ctl->AddTrigger("Attacked").AddState("Hidden", hidden).AddState("Flash", flash);
        // Self-transitions are not ruled out here as they are in BulletPop, so a new hit during a
        // flash can start it over.
        ctl->AddTransition(AnimatorTransition::FromAnyState("Flash").WhenTrigger("Attacked"));
        // Needs no parameter: the overlay hides again once the flash has played through.
        ctl->AddTransition(AnimatorTransition::Between("Flash", "Hidden").ExitTime(1));
        return ctl;
    }();
    return c;
}

std::shared_ptr<const AnimatorController> Outline() {
    static std::shared_ptr<const AnimatorController> c = [] {
        // Each frame: the pose and facing of the character's picture, in the marker colour,
        // breathing a little so that it catches the eye in a crowd.
        auto follow = [](eng::GameObject& go, float alpha) {
            auto* sr = go.GetComponent<eng::SpriteRenderer>();
            eng::Transform* parent = go.transform()->parent();
            auto* body =
                parent ? parent->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr;
            // All three are needed: the overlay's own renderer, a parent and a renderer on that
            // parent. Otherwise the outline is left as it was.
            if (!sr || !body) return;
            // Works back from the sprite on show to its pose. This holds only because
            // player_art::Character returns the same cached sprite for a pose each time. If none
            // matches, the last outline stays.
            for (art::Pose pose :
                 {art::Pose::Stand, art::Pose::Step, art::Pose::Dash, art::Pose::Tuck})
                if (body->sprite == art::Character(pose)) sr->sprite = art::CharacterOutline(pose);
            sr->flipX = body->flipX;
            // Multiplying by the body's alpha fades the outline along with the character: at the
            // glow's low point of 0.7 during a dodge at 0.6, it is 0.42.
            sr->color = Color::RGB(art::kMarkerRGB, alpha * body->color.a);
        };
        auto glow = std::make_shared<AnimationClip>("Glow", 1.2f, true);
        // The first and last keys are equal, so the loop has no visible jump. The ring's pulse and
        // the pointer's bob follow the same rule.
        glow->AddCustom("", follow, {{0, 1}, {0.6f, 0.7f}, {1.2f, 1}});
        auto ctl = std::make_shared<AnimatorController>("Outline");
        ctl->AddState("Glow", glow);
        return ctl;
    }();
    return c;
}

std::shared_ptr<const AnimatorController> MarkerRing() {
    static std::shared_ptr<const AnimatorController> c = [] {
        auto pulse = std::make_shared<AnimationClip>("Pulse", 1.2f, true);
        pulse->AddScale("", {{0, {1, 1, 1}}, {0.6f, {1.08f, 1.08f, 1}}, {1.2f, {1, 1, 1}}});
        auto ctl = std::make_shared<AnimatorController>("MarkerRing");
        ctl->AddState("Pulse", pulse);
        return ctl;
    }();
    return c;
}

std::shared_ptr<const AnimatorController> MarkerPointer() {
    static std::shared_ptr<const AnimatorController> c = [] {
        auto bob = std::make_shared<AnimationClip>("Bob", 0.9f, true);
        // The curve sets the whole position, so x and z are held at 0 and a height given to the
        // object elsewhere is overwritten.
        bob->AddPosition("", {{0, {0, 1.1f, 0}}, {0.45f, {0, 1.22f, 0}}, {0.9f, {0, 1.1f, 0}}});
        auto ctl = std::make_shared<AnimatorController>("MarkerPointer");
        ctl->AddState("Bob", bob);
        return ctl;
    }();
    return c;
}

std::shared_ptr<const AnimatorController> BulletPop() {
    static std::shared_ptr<const AnimatorController> c = [] {
        // Has no curves: it only gives the bullet a state to be in until "Pop" is triggered.
        auto fly = std::make_shared<AnimationClip>("Fly", 1, true);
        auto pop = std::make_shared<AnimationClip>("Pop", 0.17f, false);
        pop->AddScale("", {{0, {1, 1, 1}}, {0.17f, {2.4f, 2.4f, 1}}});
        pop->AddCustom("", SetAlpha, {{0, 1}, {0.17f, 0}});
        auto ctl = std::make_shared<AnimatorController>("BulletPop");
        ctl->AddTrigger("Pop").AddState("Fly", fly).AddState("Pop", pop);
        // A second trigger during the burst does not restart it.
        ctl->AddTransition(
            AnimatorTransition::FromAnyState("Pop").WhenTrigger("Pop").NoTransitionToSelf());
        return ctl;
    }();
    return c;
}

std::shared_ptr<const AnimatorController> FadeOut(float seconds, float scaleFrom, float scaleTo) {
    auto clip = std::make_shared<AnimationClip>("FadeOut", seconds, false);
    clip->AddScale("", {{0, {scaleFrom, scaleFrom, 1}}, {seconds, {scaleTo, scaleTo, 1}}});
    // Fades slowly at first, then quickly. Over 0.5 s, alpha is still 0.9 at 0.2 s and falls to 0
    // in the remaining 0.3 s.
    clip->AddCustom("", SetAlpha, {{0, 1}, {seconds * 0.4f, 0.9f}, {seconds, 0}});
    // Fires at the clip's very end, when alpha has reached 0, so the object does not vanish while
    // still visible. It destroys the object that carries the animator.
    clip->AddEvent({seconds, [](eng::GameObject& go) { eng::Destroy(&go); }});
    auto ctl = std::make_shared<AnimatorController>("FadeOut");
    ctl->AddState("FadeOut", clip);
    return ctl;
}

}  // namespace content::player_anim
