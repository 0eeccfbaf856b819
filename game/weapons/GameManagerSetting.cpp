// The weapon and perk bonuses of a run, computed once when the play scene starts.
#include <algorithm>
#include <limits>

#include "game/common/Counters.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"
#include "game/screens/ToastMessageManager.h"
#include "game/weapons/WeaponOptions.h"

// Runs once per scene: a second call would add the damage and push bonuses and the resurrection
// again.
void GameManager::Setting() {
    for (const WeaponData& slot : MyWeapon)
        if (slot.weaponID != -1) ApplyWeaponOption(*this, slot.weaponOption);

    // Sorting makes the highest of perks 0 to 2 win, as each overwrites KillPts: holding 0 and 2
    // sets 5, then 10.
    std::sort(MyTrait.begin(), MyTrait.end());
    // Only the best damage perk and the best push perk count.
    float d = std::numeric_limits<float>::lowest();
    float p = std::numeric_limits<float>::lowest();
    float s = 0;
    MoveCharacter* mc = MoveCharacter::MC;
    // Nothing is erased from MyTrait in here, as that would invalidate the loop's iterators.
    for (int perk : MyTrait) {
        switch (perk) {
            case 0:
            case 1:
            case 2:
                KillPts = perk == 0 ? 5 : (perk == 1 ? 7 : 10);
                // Only a negative count is raised to 0; points already gained stay.
                if (KillPtsGained < 0) KillPtsGained = 0;
                break;
            case 3:
                CrisisDamageBonus = 5;
                break;
            case 4:
                d = std::max(d, 0.225f);
                break;
            case 5:
                d = std::max(d, 0.15f);
                break;
            case 6:
                d = std::max(d, 0.075f);
                break;
            case 7:
                p = std::max(p, 0.225f);
                break;
            case 8:
                p = std::max(p, 0.15f);
                break;
            case 9:
                p = std::max(p, 0.075f);
                break;
            case 10:
                if (mc) {
                    // Capped at MaxHP: 5 of 6 ends at 6, not 8.
                    mc->HP = std::min(SaturatingAdd(mc->HP, 3), mc->MaxHP);
                    ToastMessageManager::SendToastMessage("HP Recovered.");
                    mc->HPBarsRefresh();
                }
                break;
            case 11:
                if (mc) mc->Resurrection = SaturatingAdd(mc->Resurrection, 1);
                break;
            case 12:
                s = 0.125f;
                break;
            default:
                break;
        }
    }
    // The heal is used up.
    if (auto it = std::find(MyTrait.begin(), MyTrait.end(), 10); it != MyTrait.end())
        MyTrait.erase(it);
    // Perks 4 and 6 together add 0.225, not 0.3. Without a damage perk d is still the lowest float
    // and fails the test; p works alike.
    if (d > 0) DamageBonus += d;
    if (p > 0) PushBonus += p;
    // Assigned, not added; without perk 12 SpeedBonus stays as it was.
    if (s > 0) SpeedBonus = s;
}
