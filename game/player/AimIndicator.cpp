/*
 * Shows the aim line only while the stick has input and neither the stun nor Mob::allstoptime is
 * running.
 */
#include "game/player/AimIndicator.h"

#include "engine/core/GameObject.h"
#include "game/monsters/Mob.h"
#include "game/player/Joystick.h"

void AimIndicator::Update() {
    if (!stick || !line) return;
    bool aiming =
        stick->currentInput() != eng::Vec2{0, 0} && Joystick::Stun <= 0 && Mob::allstoptime <= 0;
    if (line->activeSelf() != aiming) line->SetActive(aiming);
}
