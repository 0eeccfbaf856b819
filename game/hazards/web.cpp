#include "game/hazards/web.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/common/HitSource.h"
#include "game/hazards/LeaveBehind.h"
#include "game/hazards/PlayerInReach.h"
#include "game/player/Joystick.h"
#include "game/player/MoveCharacter.h"
#include "game/screens/ToastMessageManager.h"

void web::checkifoverlapped() {
    MoveCharacter* player = PlayerInReach(*transform(), Reach);
    if (!player) return;
    player->DecreaseHP(1, HitSource::Trap("web"));
    player->AttackedEffect();
    // The pips show the loss at once, and a web that takes the last point ends the run now.
    player->HPBarsRefresh();
    Joystick::Stun = 2;
    ToastMessageManager::SendToastMessage("STUCKED!");
    LeaveBehind(look);
    eng::Destroy(gameObject());
}
