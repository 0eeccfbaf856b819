#include "game/hazards/WindSock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/hazards/WindTrap.h"

void WindSock::Update() {
    if (!Sock) return;
    float w = WindTrap::windXinfluence / 2.7f;
    // The stronger the wind, the longer and the more level the sock; a calm one droops.
    float strength = std::min(std::fabs(w), 1.0f);
    float flutter = 1 + 0.06f * std::sin(static_cast<float>(eng::Time::time) * 11);
    float length = (0.4f + 0.6f * strength) * flutter;
    Sock->SetLocalScale({w < 0 ? -length : length, 1, 1});
    Sock->SetLocalEulerAngles({0, 0, (1 - strength) * (w < 0 ? 65.0f : -65.0f)});
}
