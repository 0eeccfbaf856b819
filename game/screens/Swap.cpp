/*
 * Switches the player between two weapon slots and shows the slot in use on the button. isZero is
 * the shared record of that slot, so the other slot's index is found by reversing it.
 */
#include "game/screens/Swap.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProgramState.h"
#include "engine/ui/Image.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"

bool Swap::isZero = true;

static eng::ResetHook hook([] { Swap::isZero = true; });

void Swap::Awake() {
    MyImage = GetComponent<eng::Image>();
}

void Swap::Start() {
    if (MyImage) MyImage->sprite = ImagePool[isZero ? 0 : 1];
}

void Swap::LateUpdate() {
    GameManager* gm = GameManager::GM;
    if (!gm || !MyImage) return;
    bool otherEmpty = gm->MyWeapon[isZero ? 1 : 0].weaponID == -1;
    MyImage->color = MyImage->color.withAlpha(otherEmpty ? 0.45f : 1);
}

void Swap::swap() {
    GameManager* gm = GameManager::GM;
    if (!gm || !MoveCharacter::MC) return;
    int id = gm->MyWeapon[isZero ? 1 : 0].weaponID;
    // An empty other slot, marked by -1, leaves weapon, picture and isZero unchanged.
    if (id == -1) return;
    MoveCharacter::MC->WeaponSetting(id);
    if (MyImage) MyImage->sprite = ImagePool[isZero ? 1 : 0];
    // Flipped last, since the lines above read the old value.
    isZero = !isZero;
}
