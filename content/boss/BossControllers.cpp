// The boss controllers. Every boss stands, walks, flinches and rolls; its code adds the
// cues its patterns fire ("Skill", "Skill2", "Attack", "Shoot"). Each strike is told before
// it lands: the picture turns angry and a glow swells where the blow comes from.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/boss/BossArt.h"
#include "content/boss/BossContent.h"
#include "content/boss/BossKinds.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/Boss.h"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimatorController;
using eng::AnimatorTransition;
using eng::Vec3;
using eng::Vec3Key;

// Does nothing without a renderer, and assigns only when the sprite differs, so a clip that keeps
// the same picture doesn't rewrite it.
void SetSprite(eng::GameObject& go, const eng::SpriteRef& sprite) {
    auto* sr = go.GetComponent<eng::SpriteRenderer>();
    if (sr && sr->sprite != sprite) sr->sprite = sprite;
}

// One clip of a boss: which picture, how the body is squashed, lifted and tilted, its tint,
// and how big the tell glow is, each keyed over the clip.
struct ClipSpec {
    // Takes only what each clip has to state; the tracks below start at the rest pose, and Make
    // overrides those that move.
    ClipSpec(std::string n, float len, bool loops, eng::SpriteRef pic)
        : name(std::move(n)), length(len), loop(loops), picture(std::move(pic)) {}
    std::string name;
    float length;
    bool loop;
    eng::SpriteRef picture;
    // One key at time 0 means Build writes all four tracks for each clip. Idle thus puts back a
    // tilt left by Walk and shuts a glow left by a strike, without keying either itself.
    std::vector<Vec3Key> scale{{0, {1, 1, 1}}};
    std::vector<Vec3Key> lift{{0, {0, 0, 0}}};
    std::vector<eng::FloatKey> tilt{{0, 0}};
    std::vector<eng::FloatKey> tell{{0, 0}};  // glow size in world units
    eng::Color tint{1, 1, 1, 1};
    std::vector<eng::ClipEvent> events;
};

// Turns a spec into a clip that drives two children of the boss by name, "Body" and "Tell".
// BossTemplate creates both, so a rename there has to be made here too.
std::shared_ptr<AnimationClip> Build(const ClipSpec& s) {
    auto clip = std::make_shared<AnimationClip>(s.name, s.length, s.loop);
    // Copies for the lambda to capture by value, since the clip outlives the spec.
    eng::SpriteRef picture = s.picture;
    eng::Color tint = s.tint;
    clip->AddCustom("Body", [picture, tint](eng::GameObject& go, float) {
        SetSprite(go, picture);
        if (auto* sr = go.GetComponent<eng::SpriteRenderer>()) sr->color = tint;
    });
    clip->AddScale("Body", s.scale);
    clip->AddPosition("Body", s.lift);
    clip->AddEulerZ("Body", s.tilt);
    std::vector<Vec3Key> glow;
    // One glow size becomes an equal x and y scale; at 0 the glow can't be seen.
    for (const eng::FloatKey& k : s.tell) glow.push_back({k.time, {k.value, k.value, 1}});
    clip->AddScale("Tell", glow);
    for (const eng::ClipEvent& e : s.events) clip->AddEvent(e);
    return clip;
}

// Takes the template index, but every branch below goes by the code from the kinds table, and the
// two differ: index 2 has code 5, index 4 has code 2.
std::shared_ptr<const AnimatorController> Make(int index) {
    const bosskinds::Kind& kind = bosskinds::Of(index);
    const int code = kind.code;
    eng::SpriteRef calm = bossart::Body(kind.look, false);
    eng::SpriteRef angry = bossart::Body(kind.look, true);
    const float big = 1.6f;  // the glow at its fullest

    auto ctl = std::make_shared<AnimatorController>("Boss" + std::to_string(index));
    ctl->AddBool("Move").AddBool("Roll").AddBool("Shoot");
    // Code 0 flinches on a trigger, the others while a bool is held.
    if (code == 0)
        ctl->AddTrigger("Attacked");
    else
        ctl->AddBool("Attacked");
    // Declared for every boss, though only code 0 has states for all three; codes 1 and 6 use just
    // "Skill".
    ctl->AddTrigger("Skill").AddTrigger("Skill2").AddTrigger("Attack");

    ClipSpec idle{"Idle", 1.2f, true, calm};
    idle.scale = {{0, {1, 1, 1}}, {0.6f, {1.03f, 0.97f, 1}}, {1.2f, {1, 1, 1}}};
    ClipSpec walk{"Walk", 0.5f, true, calm};
    walk.scale = {{0, {1, 1, 1}}, {0.25f, {0.97f, 1.04f, 1}}, {0.5f, {1, 1, 1}}};
    walk.lift = {{0, {0, 0, 0}}, {0.25f, {0, 0.1f, 0}}, {0.5f, {0, 0, 0}}};
    walk.tilt = {{0, -3}, {0.25f, 3}, {0.5f, -3}};
    // Code 0 plays it once and leaves at its end; the others loop it for as long as "Attacked"
    // stays true.
    ClipSpec hit{"Hit", 0.3f, code != 0, calm};
    hit.tint = eng::Color(1, 0.45f, 0.45f, 1);
    hit.scale = {{0, {1.08f, 0.92f, 1}}, {0.15f, {1, 1, 1}}};

    // The roll: a dash for most, the curled ball for the armadillo, the wind-up of the
    // knight's charge (held for 0.9 s before it goes), the matriarch rearing.
    ClipSpec roll{"Roll", 0.4f, true, angry};
    roll.tilt = {{0, 12}};
    roll.scale = {{0, {1.08f, 0.94f, 1}}};
    // Fires just before the 0.4 s loop wraps. Codes 2, 3 and 5 replace the whole spec below and so
    // drop this event; codes 0, 1, 6 and 9 keep it.
    roll.events = {eng::CallMember(0.39f, &Boss::AttackEnd2)};
    if (code == 2) {
        roll = ClipSpec{"Roll", 0.5f, true, bossart::Curled()};
        // 720 degrees is two full turns, ending at the angle it began with, so the loop shows no
        // jump.
        roll.tilt = {{0, 0}, {0.5f, 720}};
    } else if (code == 3) {
        roll = ClipSpec{"Roll", 0.9f, false, angry};
        roll.scale = {{0, {1, 1, 1}}, {0.9f, {1.06f, 0.88f, 1}}};
        roll.tilt = {{0, 0}, {0.9f, 8}};
        roll.tell = {{0, 0.3f}, {0.9f, big}};
    } else if (code == 5) {
        roll = ClipSpec{"Roll", 0.5f, false, angry};
        roll.scale = {{0, {1, 1, 1}}, {0.2f, {0.96f, 1.12f, 1}}, {0.5f, {1, 1, 1}}};
    }

    ctl->AddState("Idle", Build(idle))
        .AddState("Walk", Build(walk))
        .AddState("Hit", Build(hit))
        .AddState("Roll", Build(roll));

    // Skill: the toad's leap (crouch, then airborne as GoToPlayer carries it, then the
    // landing), the eye's charge before its ring, the colossus's jump with its spiral.
    std::vector<std::string> cues;
    if (code == 0) {
        ClipSpec leap{"Skill", 1.1f, false, angry};
        leap.scale = {{0, {1, 1, 1}},
                      {0.6f, {1.18f, 0.78f, 1}},
                      {0.7f, {0.86f, 1.2f, 1}},
                      {0.86f, {1.2f, 0.8f, 1}},
                      {1.1f, {1, 1, 1}}};
        // Only the picture rises, as the colliders sit on the root. It is off the ground from 0.66
        // to 0.86 s, 1.4 units up at 0.76 s.
        leap.lift = {{0, {0, 0, 0}}, {0.66f, {0, 0, 0}}, {0.76f, {0, 1.4f, 0}}, {0.86f, {0, 0, 0}}};
        // Peaks at 1.6 x 1.3 = 2.08 units and is gone at 0.66 s, the moment the body lifts.
        leap.tell = {{0, 0.4f}, {0.62f, big * 1.3f}, {0.66f, 0}};
        ClipSpec breath{"Attack", 0.6f, false, angry};
        breath.scale = {{0, {1, 1, 1}},
                        {0.25f, {0.92f, 1.08f, 1}},
                        {0.35f, {1.1f, 0.92f, 1}},
                        {0.6f, {1, 1, 1}}};
        breath.tell = {{0, 0.2f}, {0.25f, big}, {0.4f, 0}};
        ClipSpec toss{"Skill2", 0.6f, false, angry};
        toss.scale = {{0, {1, 1, 1}}, {0.2f, {0.9f, 1.15f, 1}}, {0.6f, {1, 1, 1}}};
        toss.tilt = {{0, 0}, {0.2f, -10}, {0.6f, 0}};
        ctl->AddState("Skill", Build(leap))
            .AddState("Attack", Build(breath))
            .AddState("Skill2", Build(toss));
        // Each cue names both a trigger and a state, so the two must be spelled alike for the loop
        // below.
        cues = {"Skill", "Attack", "Skill2"};
    } else if (code == 1) {
        ClipSpec charge{"Skill", 0.6f, false, angry};
        charge.scale = {{0, {1, 1, 1}},
                        {0.3f, {1.12f, 1.12f, 1}},
                        {0.4f, {0.95f, 0.95f, 1}},
                        {0.6f, {1, 1, 1}}};
        charge.tell = {{0, 0.5f}, {0.3f, big * 1.4f}, {0.36f, 0}};
        ctl->AddState("Skill", Build(charge));
        cues = {"Skill"};
    } else if (code == 6) {
        ClipSpec jump{"Skill", 1.1f, false, angry};
        jump.scale = {{0, {1.12f, 0.86f, 1}},
                      {0.15f, {0.9f, 1.12f, 1}},
                      {0.6f, {1.2f, 0.8f, 1}},
                      {1.1f, {1, 1, 1}}};
        jump.lift = {{0, {0, 0, 0}}, {0.3f, {0, 1.2f, 0}}, {0.6f, {0, 0, 0}}};
        // The second key keeps the glow shut until 0.45 s; without it the glow would start to
        // swell at take-off. It is full at 0.6 s, when the body lands and witchMobFire is called.
        jump.tell = {{0, 0}, {0.45f, 0}, {0.6f, big}, {0.9f, 0}};
        jump.events = {eng::CallMember(0.6f, &Boss::witchMobFire)};
        ctl->AddState("Skill", Build(jump));
        cues = {"Skill"};
    }
    // Kept out of the cues because "Shoot" is a bool: the aim lasts until it turns false, not
    // until the clip ends.
    if (code == 3) {
        ClipSpec aim{"Shoot", 0.5f, false, angry};
        aim.scale = {{0, {1, 1, 1}}, {0.5f, {0.95f, 1.05f, 1}}};
        aim.tell = {{0, 0.2f}, {0.5f, big}};
        ctl->AddState("Shoot", Build(aim));
        for (const char* from : {"Idle", "Walk", "Hit"})
            ctl->AddTransition(AnimatorTransition::Between(from, "Shoot").WhenTrue("Shoot"));
        ctl->AddTransition(AnimatorTransition::Between("Shoot", "Idle").WhenFalse("Shoot"));
    }

    for (const std::string& cue : cues) {
        // A cue can cut into any state, even a roll or another cue.
        ctl->AddTransition(AnimatorTransition::FromAnyState(cue).WhenTrigger(cue));
        // Returns once the clip has played through, 1.1 s for the leap.
        ctl->AddTransition(AnimatorTransition::Between(cue, "Idle").ExitTime(1));
    }
    if (code == 0) {
        // From any state, so a hit can break off code 0's leap or breath.
        ctl->AddTransition(AnimatorTransition::FromAnyState("Hit").WhenTrigger("Attacked"));
        ctl->AddTransition(AnimatorTransition::Between("Hit", "Idle").ExitTime(1));
    } else {
        // The others flinch only when idle or walking; a hit during a skill, roll or shot leaves
        // the picture as it is.
        for (const char* from : {"Idle", "Walk"})
            ctl->AddTransition(AnimatorTransition::Between(from, "Hit").WhenTrue("Attacked"));
        ctl->AddTransition(AnimatorTransition::Between("Hit", "Idle").WhenFalse("Attacked"));
    }
    // Skill and Shoot states are left out: a roll asked for during one starts only after it has
    // returned to Idle, if the bool is still true.
    for (const char* from : {"Idle", "Walk", "Hit"})
        ctl->AddTransition(AnimatorTransition::Between(from, "Roll").WhenTrue("Roll"));
    ctl->AddTransition(AnimatorTransition::Between("Roll", "Idle").WhenFalse("Roll"));
    // Strikes, flinches and rolls end in Idle, so a boss still moving gets back to Walk through
    // here.
    ctl->AddTransition(AnimatorTransition::Between("Idle", "Walk").WhenTrue("Move"));
    ctl->AddTransition(AnimatorTransition::Between("Walk", "Idle").WhenFalse("Move"));
    return ctl;
}

}  // namespace

std::shared_ptr<const AnimatorController> BossController(int index) {
    // One controller per index, made on first request and then shared by every boss of that index.
    // Slot 5 stays empty in BossTemplates' use, as the queen brings her own.
    static std::array<std::shared_ptr<const AnimatorController>, 8> bank;
    auto& slot = bank[static_cast<size_t>(index)];
    if (!slot) slot = Make(index);
    return slot;
}

}  // namespace content
