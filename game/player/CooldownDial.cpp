/*
 * Copies one of the stick's two lockout timers onto a button, as a fraction for the sweep and as
 * whole seconds for the text; either target may be absent.
 */
#include "game/player/CooldownDial.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/Joystick.h"

void CooldownDial::Update() {
    if (!stick) return;
    // A lockout may end a hair below zero.
    float left =
        std::max(lockout == Lockout::Dodge ? stick->gurugiCooldown : stick->shieldCooldown, 0.0f);
    if (sweep) sweep->fillAmount = fullSeconds > 0 ? left / fullSeconds : 0;
    // Rounding up keeps a 1 on show with 0.2 s left.
    if (secondsLeft)
        secondsLeft->text = left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "";
}
