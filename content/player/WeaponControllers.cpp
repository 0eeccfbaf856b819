// The weapons' animator controllers, one per kind: the picture of the kind at the rank the
// character holds, a thrust or a kick on "attack", a reload that refills the magazine, and
// for the hammer and the charge rifle the charge that glows up (speed "Chargespeed") and
// calls Charged at its end.
#include <memory>
#include <string>

#include "content/player/PlayerArt.h"
#include "content/player/PlayerContent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/MoveCharacter.h"
#include "game/player/changemyrotation.h"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimatorController;
using eng::AnimatorTransition;
namespace art = player_art;

constexpr float S = art::kWeaponScale;

// Every clip shows the kind's picture in the rank of the equipped weapon.
void ShowWeapon(AnimationClip& clip, int kind, float grey = 1) {
    clip.AddCustom("", [kind, grey](eng::GameObject& go, float) {
        auto* sr = go.GetComponent<eng::SpriteRenderer>();
        if (!sr) return;
        int rank = MoveCharacter::MC ? MoveCharacter::MC->code / 10 : 0;
        sr->sprite = art::Weapon(kind, rank);
        sr->color = {grey, grey, grey, 1};
    });
}

std::shared_ptr<AnimationClip> Idle(int kind) {
    auto clip = std::make_shared<AnimationClip>("Idle", 1, true);
    ShowWeapon(*clip, kind);
    clip->AddScale("", {{0, {S, S, 1}}});
    clip->AddActive("Glow", {{0, false}});
    return clip;
}

bool IsGun(int kind) {
    return kind == 3 || kind == 6 || kind == 7;
}

std::shared_ptr<AnimationClip> Attack(int kind) {
    // Melee weapons reach out along the aim; guns kick back; the hammer swells.
    float length = IsGun(kind) ? 0.12f : 0.25f;
    float reach = IsGun(kind) || kind == 4 ? 0.82f : (kind == 2 ? 1.45f : 1.4f);
    float swell = kind == 2 ? 1.3f : 1.0f;
    auto clip = std::make_shared<AnimationClip>("Attack", length, false);
    ShowWeapon(*clip, kind);
    clip->AddScale(
        "", {{0, {S, S, 1}}, {length * 0.35f, {S * reach, S * swell, 1}}, {length, {S, S, 1}}});
    clip->AddActive("Glow", {{0, false}});
    return clip;
}

std::shared_ptr<AnimationClip> Reload(int kind) {
    auto clip = std::make_shared<AnimationClip>("Reload", 0.5f, false);
    ShowWeapon(*clip, kind, 0.7f);
    clip->AddScale("", {{0, {S, S, 1}}, {0.25f, {S * 0.9f, S * 0.75f, 1}}, {0.5f, {S, S, 1}}});
    clip->AddEvent(eng::CallMember(0.5f, &changemyrotation::Reloaded));
    return clip;
}

std::shared_ptr<AnimationClip> Charging(int kind) {
    auto clip = std::make_shared<AnimationClip>("Charging", 1, false);
    ShowWeapon(*clip, kind);
    clip->AddScale("", {{0, {S, S, 1}}});
    clip->AddActive("Glow", {{0, true}});
    clip->AddScale("Glow", {{0, {0.1f, 0.1f, 1}}, {1, {1, 1, 1}}});
    clip->AddEvent(eng::CallMember(1, &changemyrotation::Charged));
    return clip;
}

std::shared_ptr<AnimationClip> Charged(int kind) {
    auto clip = std::make_shared<AnimationClip>("Charged", 0.4f, true);
    ShowWeapon(*clip, kind);
    clip->AddScale("", {{0, {S, S, 1}}});
    clip->AddActive("Glow", {{0, true}});
    clip->AddScale("Glow", {{0, {1, 1, 1}}, {0.2f, {1.3f, 1.3f, 1}}, {0.4f, {1, 1, 1}}});
    return clip;
}

std::shared_ptr<const AnimatorController> Controller(int kind) {
    bool chargeable = kind == 2 || kind == 4;
    auto c = std::make_shared<AnimatorController>("Weapon" + std::to_string(kind));
    c->AddTrigger("attack")
        .AddTrigger("reload")
        .AddBool("Charging")
        .AddTrigger("Cancel")
        .AddFloat("Chargespeed", 1);
    c->AddState("Idle", Idle(kind))
        .AddState("Attack", Attack(kind))
        .AddState("Reload", Reload(kind));
    c->AddTransition(AnimatorTransition::FromAnyState("Attack").WhenTrigger("attack"));
    c->AddTransition(AnimatorTransition::FromAnyState("Reload").WhenTrigger("reload"));
    c->AddTransition(AnimatorTransition::Between("Attack", "Idle").ExitTime(1));
    c->AddTransition(AnimatorTransition::Between("Reload", "Idle").ExitTime(1));
    if (chargeable) {
        c->AddState("Charging", Charging(kind), 1, "Chargespeed")
            .AddState("Charged", Charged(kind));
        c->AddTransition(AnimatorTransition::Between("Idle", "Charging").WhenTrue("Charging"));
        c->AddTransition(AnimatorTransition::Between("Charging", "Idle").WhenTrigger("Cancel"));
        c->AddTransition(AnimatorTransition::Between("Charging", "Charged").ExitTime(1));
        c->AddTransition(AnimatorTransition::Between("Charged", "Idle").WhenTrigger("Cancel"));
    }
    // A release after an attack leaves "Cancel" set; the resting state takes it, so it
    // cannot cut the next charge short.
    c->AddTransition(AnimatorTransition::Between("Idle", "Idle").WhenTrigger("Cancel"));
    return c;
}

}  // namespace

std::vector<std::shared_ptr<const eng::AnimatorController>> WeaponAnimatorBank() {
    static const std::vector<std::shared_ptr<const AnimatorController>> bank = [] {
        std::vector<std::shared_ptr<const AnimatorController>> out;
        for (int kind = 0; kind < 8; ++kind) out.push_back(Controller(kind));
        return out;
    }();
    return bank;
}

}  // namespace content
