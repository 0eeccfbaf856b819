#pragma once
// Spikes a boss raises at a floor spot. When they come out (an event of their animation)
// they hurt a player standing within 2.5 units and shake the camera.
#include "engine/core/Component.h"

class spikeTrap : public eng::Component {
  public:
    static constexpr float Reach = 2.5f;
    eng::GameObject* look = nullptr;  // the picture that stays a moment after it strikes
    void checkifoverlapped();
};
