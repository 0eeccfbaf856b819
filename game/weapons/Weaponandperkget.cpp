/*
 * Offers three random cards and applies the one taken to the GameManager: a weapon replaces a slot
 * of MyWeapon, a perk is appended to MyTrait. SettingATK or SettingPerk must run before GetItem,
 * because they draw the lists it indexes and set isATK, which tells it which lists to read.
 * GetItem and Pass both end in Close, which hides the screen and starts the next round.
 */
#include "game/weapons/Weaponandperkget.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"
#include "game/screens/Swap.h"
#include "game/screens/ToastMessageManager.h"
#include "game/weapons/BetweenRounds.h"
#include "game/weapons/WeaponCards.h"
#include "game/weapons/WeaponTable.h"

Weaponandperkget* Weaponandperkget::WPG = nullptr;

static eng::ResetHook hook([] { Weaponandperkget::WPG = nullptr; });

void Weaponandperkget::Awake() {
    WPG = this;
}

void Weaponandperkget::OnDestroy() {
    if (WPG == this) WPG = nullptr;
}

void Weaponandperkget::OnEnable() {
    if (GameManager::GM) GameManager::GM->isPaused = true;
    BetweenRounds::ClearArena();
    if (auto* ani = GetComponent<eng::Animator>()) ani->SetTrigger("show");
}

// A repeated value is drawn again, so range must be at least 3 or the loop never ends.
std::vector<int> Weaponandperkget::PickNUnique(int range, int) {
    std::vector<int> list{eng::Random::Int(0, range - 1)};
    while (list.size() < 3) {
        int v = eng::Random::Int(0, range - 1);
        if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
    }
    return list;
}

void Weaponandperkget::SettingATK() {
    isATK = true;
    if (TitleTxt) TitleTxt->text = "CHOOSE A WEAPON";
    // The numbers differ before the ranks are added, so no two cards show the same kind, whatever
    // their ranks.
    SelectableWeapons = PickNUnique(8, 3);
    // Option 12 is only ever won by a reroll.
    SelectableWeaponOptions = PickNUnique(12, 3);
    GameManager* gm = GameManager::GM;
    for (size_t k = 0; k < 3; ++k) {
        if (OptionTxt[k]) OptionTxt[k]->SetEnabled(true);
        if (SelectableWeapons[k] == -1) {
            CardImage[k]->sprite = gm->nullCardImage;
            OptionTxt[k]->text = "";
            continue;
        }
        float r = eng::Random::value();
        float t = static_cast<float>(gm->StageNum) * 0.005f;
        // With StageNum 29, t is 0.145: a roll up to 0.245 gives rank A (+20), up to 0.645 rank B
        // (+10), and above that C. Up to StageNum 100, B keeps its 40% while A grows at the cost
        // of C. A is tested first because its range lies inside B's.
        if (r <= t + 0.1f)
            SelectableWeapons[k] += 20;
        else if (r <= t + 0.5f)
            SelectableWeapons[k] += 10;
        int c = SelectableWeapons[k];
        CardImage[k]->sprite = CardImagePool[static_cast<size_t>(CardPictureIndex(c))];
        OptionTxt[k]->text = CardText(c, SelectableWeaponOptions[k]);
    }
}

void Weaponandperkget::SettingPerk() {
    SelectablePerks = PickNUnique(12, 3);
    isATK = false;
    if (TitleTxt) TitleTxt->text = "CHOOSE A PERK";
    for (size_t k = 0; k < 3; ++k) {
        CardImage[k]->sprite = PerkI[static_cast<size_t>(SelectablePerks[k])];
        // The labels keep the last weapon pick's texts; a perk's picture says it all.
        if (OptionTxt[k]) OptionTxt[k]->SetEnabled(false);
    }
}

void Weaponandperkget::GetItem(int idx) {
    GameManager* gm = GameManager::GM;
    const size_t i = static_cast<size_t>(idx);
    if (isATK) {
        int c = SelectableWeapons[i];
        int o = SelectableWeaponOptions[i];
        // Short-range weapons go to slot 0, others to slot 1. With slot 0 in hand, a long-range
        // card fills slot 1 and the character keeps what it holds.
        bool shortRange = WeaponRange(c) == "Short-Range";
        gm->MyWeapon[shortRange ? 0 : 1] = WeaponData(c, o);
        // Only the slot in hand changes what the character holds.
        if (shortRange == Swap::isZero) MoveCharacter::MC->WeaponSetting(c);
        ToastMessageManager::SendToastMessage("Weapon Replaced!");
    } else {
        gm->MyTrait.push_back(SelectablePerks[i]);
    }
    Close();
}

void Weaponandperkget::Pass() {
    Close();
}

void Weaponandperkget::Close() {
    gameObject()->SetActive(false);
    BetweenRounds::NextRound();
}
