// Equipping a weapon on the character: the info banner, the weapon's
// animations, and the row of the weapon table.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"
#include "game/weapons/ShowMeWeaponinfo.h"
#include "game/weapons/WeaponTable.h"

void MoveCharacter::WeaponSetting(int Code) {
    ShowMeWeaponinfo::MyCode = Code;
    if (ShowmeWeaponInfoObject) ShowmeWeaponInfoObject->SetActive(true);
    GameManager* gm = GameManager::GM;
    int kind = Code % 10;
    // Codes 8 and 9 of a rank name no weapon: the bank has one controller per
    // kind 0-7.
    if (gm && WeaponAni && kind >= 0 && kind < static_cast<int>(gm->WeaponAnimatorBank.size()))
        WeaponAni->SetController(gm->WeaponAnimatorBank[static_cast<size_t>(kind)]);
    code = Code;
    isChargable = false;
    if (auto row = WeaponRowFor(Code)) {
        Damage = row->Damage;
        StaminaUsage = row->StaminaUsage;
        pullpower = row->pullpower;
        RangePower = row->RangePower;
        if (row->bulletcount) bulletcount = *row->bulletcount;
        isChargable = row->chargeable;
    }
    mybullet = bulletcount;
    if (isChargable && gm && WeaponAni) WeaponAni->SetFloat("Chargespeed", gm->chargespeed);
}
