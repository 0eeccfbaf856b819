/*
 * One switch turns an option id into a single assignment on the game manager: 0-2 set push, 3-4
 * charge speed, 5-7 attack range, 8-10 damage and 11-12 stun probability.
 */
#include "game/weapons/WeaponOptions.h"

#include "game/rounds/GameManager.h"

void ApplyWeaponOption(GameManager& gm, int option) {
    switch (option) {
        case 0:
            gm.PushBonus = 0.15f;
            break;
        case 1:
            gm.PushBonus = 0.2f;
            break;
        case 2:
            gm.PushBonus = 0.3f;
            break;
        case 3:
            // Charge speed is a whole factor, so +10% is 1.1, while the other bonuses are
            // fractions such as 0.15.
            gm.chargespeed = 1.1f;
            break;
        case 4:
            gm.chargespeed = 1.2f;
            break;
        case 5:
            gm.AtkRangeBonus = 0.15f;
            break;
        case 6:
            gm.AtkRangeBonus = 0.2f;
            break;
        case 7:
            gm.AtkRangeBonus = 0.3f;
            break;
        case 8:
            gm.DamageBonus = 0.1f;
            break;
        case 9:
            gm.DamageBonus = 0.15f;
            break;
        case 10:
            gm.DamageBonus = 0.2f;
            break;
        case 11:
            gm.StunProbBonus = 0.05f;
            break;
        case 12:
            gm.StunProbBonus = 0.1f;
            break;
        // An option of -1, meaning none, changes nothing.
        default:
            break;
    }
}
