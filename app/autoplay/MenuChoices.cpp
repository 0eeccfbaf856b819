/*
 * Scores the cards on offer and picks the highest, and decides whether an upgrade is affordable.
 * ChooseCard hands the open screen to the weapon or the perk scorer; both fill three worths, where
 * a negative one means "do not take", and BestOf turns them into an index. ChooseUpgrade works
 * apart from these, on weapon slot 0.
 */
#include "app/autoplay/MenuChoices.h"

#include <array>

#include "engine/ui/Text.h"
#include "game/rounds/GameManager.h"
#include "game/weapons/WeaponTable.h"
#include "game/weapons/WeaponUpgradeUI.h"
#include "game/weapons/Weaponandperkget.h"

namespace autoplay {

namespace {

constexpr int kContinuePrice = 30;

// How well the player handles each weapon kind: the dash weapons it shoves with first.
constexpr std::array<int, 8> kKindLiking{6, 7, 3, 2, 1, 5, 2, 3};
// Perks, best first: health back from kills, then push, speed and damage.
constexpr std::array<int, 12> kPerkOrder{0, 1, 2, 7, 8, 12, 10, 4, 5, 9, 6, 3};

bool IsShortRange(int code) {
    const int kind = WeaponKind(code);
    return kind == 0 || kind == 1 || kind == 2 || kind == 5;
}

// The liking stays below 10, so rank decides first: the least liked kind at rank 1 scores 11, the
// best liked at rank 0 only 7. An empty slot scores -1.
int WeaponWorth(int code) {
    return code < 0 ? -1
                    : WeaponRank(code) * 10 + kKindLiking[static_cast<size_t>(WeaponKind(code))];
}

// Ties are fair in one pass: the nth equal card replaces the best with chance 1 in n, so {5, 5, 5}
// gives each a third. The generator is drawn from only on a tie.
int BestOf(const std::array<int, 3>& worth, std::mt19937& rng) {
    int best = -1;
    int ties = 0;
    for (int i = 0; i < 3; ++i) {
        if (worth[static_cast<size_t>(i)] < 0) continue;
        if (best < 0 || worth[static_cast<size_t>(i)] > worth[static_cast<size_t>(best)]) {
            best = i;
            ties = 1;
        } else if (worth[static_cast<size_t>(i)] == worth[static_cast<size_t>(best)] &&
                   rng() % static_cast<unsigned>(++ties) == 0) {
            best = i;
        }
    }
    return best;
}

int ChooseWeapon(const Weaponandperkget& wpg, const GameManager& gm, std::mt19937& rng) {
    // The player fights with the short-range slot: a better one replaces it; a long-range
    // card only fills the other slot.
    const int held = gm.MyWeapon[0].weaponID;
    std::array<int, 3> worth{-1, -1, -1};
    for (size_t i = 0; i < 3 && i < wpg.SelectableWeapons.size(); ++i) {
        const int code = wpg.SelectableWeapons[i];
        if (code < 0) continue;
        // The 100 puts a better short-range card first: rank 1 of kind 0 gets 116, rank 2 of kind
        // 3 only 22.
        if (IsShortRange(code))
            worth[i] = WeaponWorth(code) > WeaponWorth(held) ? 100 + WeaponWorth(code) : -1;
        else
            worth[i] =
                WeaponWorth(code) > WeaponWorth(gm.MyWeapon[1].weaponID) ? WeaponWorth(code) : -1;
    }
    return BestOf(worth, rng);
}

int ChoosePerk(const Weaponandperkget& wpg, std::mt19937& rng) {
    std::array<int, 3> worth{-1, -1, -1};
    for (size_t i = 0; i < 3 && i < wpg.SelectablePerks.size(); ++i) {
        // Perk 0 gets 12, perk 3 gets 1, and an unlisted perk keeps -1.
        for (size_t rank = 0; rank < kPerkOrder.size(); ++rank)
            if (kPerkOrder[rank] == wpg.SelectablePerks[i])
                worth[i] = static_cast<int>(kPerkOrder.size() - rank);
    }
    return BestOf(worth, rng);
}

}  // namespace

int ChooseCard(std::mt19937& rng) {
    const Weaponandperkget* wpg = Weaponandperkget::WPG;
    const GameManager* gm = GameManager::GM;
    if (!wpg || !gm) return -1;
    const bool weapons = wpg->TitleTxt && wpg->TitleTxt->text == "CHOOSE A WEAPON";
    return weapons ? ChooseWeapon(*wpg, *gm, rng) : ChoosePerk(*wpg, rng);
}

int ChooseUpgrade(int seeds) {
    const GameManager* gm = GameManager::GM;
    if (!gm) return -1;
    const int code = gm->MyWeapon[0].weaponID;
    if (code < 0 || WeaponRank(code) >= 2) return -1;
    // At a price of 50, 80 seeds buy the upgrade and 79 do not.
    const int price =
        WeaponRank(code) == 0 ? WeaponUpgradeUI::UpgradePriceC : WeaponUpgradeUI::UpgradePriceB;
    return seeds >= price + kContinuePrice ? 0 : -1;
}

}  // namespace autoplay
