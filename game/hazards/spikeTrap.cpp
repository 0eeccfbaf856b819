#include "game/hazards/spikeTrap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/CameraShaker.h"
#include "game/common/HitSource.h"
#include "game/hazards/LeaveBehind.h"
#include "game/hazards/PlayerInReach.h"
#include "game/player/MoveCharacter.h"

void spikeTrap::checkifoverlapped() {
    MoveCharacter* player = PlayerInReach(*transform(), Reach);
    if (!player) return;
    player->DecreaseHP(1, HitSource::Trap("spike"));
    player->AttackedEffect();
    // The pips show the loss at once, and spikes that take the last point end the run now.
    player->HPBarsRefresh();
    if (eng::CameraShaker::Instance) eng::CameraShaker::Instance->ShakeOnce(1.8f, 3, 0.1f, 0.5f);
    LeaveBehind(look);
    eng::Destroy(gameObject());
}
