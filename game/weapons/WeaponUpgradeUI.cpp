/*
 * Sells rank upgrades and option rerolls for the two weapons in GameManager's MyWeapon, paid from
 * the Seeds balance. Both purchases take one path: stop early if the slot or the balance does not
 * allow it, else take the price, change the slot in place and call Setting, which redraws the
 * cards of both views from the slots. The screen keeps no copy of the weapons, so a change to a
 * slot shows only after Setting runs. OnEnable starts in the upgrade view; DisableMe starts the
 * next round and hides everything.
 */
#include "game/weapons/WeaponUpgradeUI.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/Seeds.h"
#include "game/screens/ToastMessageManager.h"
#include "game/weapons/BetweenRounds.h"
#include "game/weapons/WeaponCards.h"
#include "game/weapons/WeaponTable.h"

WeaponUpgradeUI* WeaponUpgradeUI::WPUI = nullptr;

static eng::ResetHook hook([] { WeaponUpgradeUI::WPUI = nullptr; });

namespace {

void Toast(const char* text) {
    ToastMessageManager::SendToastMessage(text);
}

// "X {price}", appended piece by piece (g++ 12 warns falsely on `"X " + std::string`).
std::string PriceText(int price) {
    std::string text = "X ";
    text.append(std::to_string(price));
    return text;
}

void SetRotationY(eng::Transform* t, float angle) {
    t->SetLocalRotation(eng::Quat::Euler(0, angle, 0));
}

}  // namespace

void WeaponUpgradeUI::Awake() {
    WPUI = this;
}

void WeaponUpgradeUI::OnDestroy() {
    // Another instance may have put itself in WPUI since; only the current holder clears it.
    if (WPUI == this) WPUI = nullptr;
}

void WeaponUpgradeUI::OnEnable() {
    eng::Time::timeScale = 1;
    UpdateTxt();
    BetweenRounds::ClearArena();
    if (auto* ani = GetComponent<eng::Animator>()) ani->SetTrigger("show");
    // A screen that opened with neither view filled would look broken.
    OpenWeaponUpgrade();
}

void WeaponUpgradeUI::UpdateTxt() {
    const std::string balance = std::to_string(Seeds::Balance());
    if (MyGoldTXT) MyGoldTXT->text = balance;
    if (MyGoldTXT2) MyGoldTXT2->text = balance;
}

void WeaponUpgradeUI::OpenWeaponUpgrade() {
    TurnOnOffables[0]->SetActive(true);
    TurnOnOffables[1]->SetActive(true);
    TurnOnOffables[2]->SetActive(false);
    TurnOnOffables[3]->SetActive(false);
    Setting(0);
}

void WeaponUpgradeUI::OpenOptionReroll() {
    TurnOnOffables[0]->SetActive(false);
    TurnOnOffables[1]->SetActive(false);
    TurnOnOffables[2]->SetActive(true);
    TurnOnOffables[3]->SetActive(true);
    Setting(1);
}

// The type only picks which view's cards turn (0 upgrade, 1 reroll); pictures and texts are
// refreshed for both views. GameManager::GM must be set by then.
void WeaponUpgradeUI::Setting(int type) {
    UpdateTxt();
    GameManager* gm = GameManager::GM;
    for (size_t s = 0; s < 2; ++s) {
        int w = gm->MyWeapon[s].weaponID;
        std::string text;
        if (w == -1) {
            CardImage[s]->sprite = gm->nullCardImage;
            CardImage[s + 2]->sprite = gm->nullCardImage;
            UpgradeCostTxt[s]->text = "";
            RerollCostTxt[s]->text = "";
        } else {
            StartRoutine(CardRotation(type));
            // Code 13 is kind 3 at rank 1, so its picture is 3 * 3 + 1 = 10. Kinds 0-7 with ranks
            // 0-2 give 0 to 23, the whole pool; a code such as 8 would give 24, past its end.
            eng::SpriteRef card = CardImagePool[static_cast<size_t>(CardPictureIndex(w))];
            CardImage[s]->sprite = card;
            CardImage[s + 2]->sprite = card;
            RerollCostTxt[s]->text = PriceText(RerollPrice);
            switch (WeaponRank(w)) {
                case 0:
                    UpgradeCostTxt[s]->text = PriceText(UpgradePriceC);
                    break;
                case 1:
                    UpgradeCostTxt[s]->text = PriceText(UpgradePriceB);
                    break;
                case 2:
                    UpgradeCostTxt[s]->text.assign(1, '-');  // no higher rank
                    break;
                default:
                    break;
            }
            text = CardText(w, gm->MyWeapon[s].weaponOption);
        }
        OptionTxt[s]->text = text;
        OptionTxt[s + 2]->text = text;
    }
}

// Turns a view's two cards one after the other from -180 to 0 degrees, 6 degrees a frame: k = 0
// gives -174 and k = 29 gives 0.
eng::Routine WeaponUpgradeUI::CardRotation(int a) {
    eng::Transform* first = CardImage[a == 0 ? 0 : 2]->transform();
    eng::Transform* second = CardImage[a == 0 ? 1 : 3]->transform();
    SetRotationY(first, -180);
    co_await eng::NextFrame();
    for (int k = 0; k < 30; ++k) {
        SetRotationY(first, -174.0f + 6.0f * static_cast<float>(k));
        co_await eng::NextFrame();
    }
    // Turned before it shows, so that it shows its back from its first frame.
    SetRotationY(second, -180);
    second->gameObject()->SetActive(true);
    for (int k = 0; k < 30; ++k) {
        // Waiting before the turn, unlike in the first loop, lets the -180 set above stand for one
        // frame.
        co_await eng::NextFrame();
        SetRotationY(second, -174.0f + 6.0f * static_cast<float>(k));
    }
}

void WeaponUpgradeUI::WeaponUpgrade(int idx) {
    GameManager* gm = GameManager::GM;
    WeaponData& slot = gm->MyWeapon[static_cast<size_t>(idx)];
    int w = slot.weaponID;
    // Must come before the rank is taken: -1 / 10 is 0 in C++, so an empty slot would be charged
    // as rank C and become code 9.
    if (w == -1) {
        Toast("Null Weapon.");
        return;
    }
    switch (WeaponRank(w)) {
        case 0:
        case 1: {
            // Code 3 costs 30 and becomes 13, which costs 100 and becomes 23. A balance equal to
            // the price is enough.
            int price = WeaponRank(w) == 0 ? UpgradePriceC : UpgradePriceB;
            if (Seeds::Balance() < price) {
                Toast("Not enough gold.");
                return;
            }
            Seeds::Add(-price);
            break;
        }
        case 2:
            Toast("A Rank is max.");
            return;
        default:
            return;
    }
    // The character keeps the old rank's stats until it next takes up a weapon.
    slot.weaponID += 10;
    UpdateTxt();
    Setting(0);
}

void WeaponUpgradeUI::WeaponOptionReset(int idx) {
    GameManager* gm = GameManager::GM;
    WeaponData& slot = gm->MyWeapon[static_cast<size_t>(idx)];
    if (slot.weaponID == -1) {
        Toast("Null Weapon.");
        return;
    }
    if (Seeds::Balance() < RerollPrice) {
        Toast("Not enough gold.");
        return;
    }
    Seeds::Add(-RerollPrice);
    UpdateTxt();
    Toast("Option Reseted.");
    int option;
    // Draws until the option differs from the present one, so a paid reroll always changes it.
    // Both bounds can come up, which leaves 12 possible results, or 13 when the slot has no option
    // (-1).
    do {
        option = eng::Random::Int(0, 12);
    } while (option == slot.weaponOption);
    slot.weaponOption = option;
    Setting(1);
}

void WeaponUpgradeUI::DisableMe() {
    BetweenRounds::NextRound();
    gameObject()->SetActive(false);
    for (eng::GameObject* view : TurnOnOffables) view->SetActive(false);
}
