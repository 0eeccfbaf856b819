/*
 * Fills in the Joystick on the same object for one role; the other role's fields keep their
 * values.
 */
#include "game/player/JoyStickInfo.h"

#include "engine/core/GameObject.h"
#include "game/player/Joystick.h"

void JoyStickInfo::OnEnable() {
    Joystick* j = GetComponent<Joystick>();
    if (!j) return;
    if (isAttack) {
        j->isAttack = true;
        j->CMR = CMR;
    } else {
        j->MC = MC;
    }
}
