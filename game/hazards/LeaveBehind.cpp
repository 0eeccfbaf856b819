/*
 * Cuts the picture loose from its trap before adding the fade, so it outlasts the trap; null does
 * nothing.
 */
#include "game/hazards/LeaveBehind.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/screens/TimedHelpers.h"

void LeaveBehind(eng::GameObject* look) {
    if (!look) return;
    look->transform()->SetParent(nullptr, true);
    look->AddComponent<Dimin1sec>();
}
