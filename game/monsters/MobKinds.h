#pragma once
// The twenty monster kinds as data: what Setting gives each kind, and the per-kind numbers
// the action loop, the attack and the death steps look up.
#include <optional>

struct MobKind {
    int HP;
    std::optional<int> AttackGaugeThreshold;  // unset: the monster keeps its own
    bool isMoving;
    bool isHavingWeapon;
    std::optional<float> sizeconstant;
    float MoveAMTConstant;
    float atkRange;
    float pullpower;
    int weaponPicture;  // index into the weapon bank; -1 hides the weapon
    float shadowHeight;
    std::optional<float> mass;  // unset: the template's mass
};

namespace MobKinds {

// The row of kind `code`, or null for a code outside 0 to 19.
const MobKind* Row(int code);

int AttackSound(int code);     // played by the attack
int RecoveryFrames(int code);  // added to the loop's wait per attack
int DeathSound(int code);

// A bar's fill for `amount` of `whole`, as the bar shows it (0 to 1).
float BarFill(int amount, int whole);

// What the monster's touch does to the player while it attacks.
enum class Touch { Knock, HeavyKnock, Flip, Burst };
Touch TouchOf(int code);

}  // namespace MobKinds
