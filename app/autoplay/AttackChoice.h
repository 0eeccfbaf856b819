#pragma once
// Choosing whom to go for, where to stand for it and when to let the attack go. Dash weapons
// stand on the target's inner side so that the dash shoves it towards the nearest rim, and
// dash only where a dash that misses still ends on the floor; guns keep their distance and
// shoot what comes close.
#include "app/autoplay/ArenaView.h"
#include "app/autoplay/Skill.h"
#include "app/autoplay/Threats.h"

namespace autoplay {

// The seeded part of a player's manner, drawn afresh now and then.
struct Manner {
    float standoff = 1.6f;   // how far short of a target it stops to dash
    int side = 1;            // which way it steps around a crowd
    bool impatient = false;  // no attack for long: any dash that stays on the floor
    bool bold = false;       // the round drags: no stamina held back, dodges only near the rim
};

struct AttackPlan {
    const Foe* target = nullptr;
    eng::Vec2 standAt;    // where to walk
    float roam = 0;       // how far out the plan may take the character (0: the safe radius)
    float reserve = 0;    // the stamina this plan keeps back beyond the attack's own
    eng::Vec2 aim;        // towards the target
    bool strike = false;  // let the attack go now
    bool charge = false;  // hold the attack stick to charge
};

bool IsGun(int weaponKind);
// The stamina kept back for a dodge: once the shield points are spent a hit costs health, and
// in a thick crowd one is always coming.
float StaminaReserve(const Me& me, const Threats& threats);
AttackPlan ChooseAttack(const ArenaView& view, const Threats& threats, const SkillProfile& skill,
                        const Manner& manner, long long lastTarget);

}  // namespace autoplay
