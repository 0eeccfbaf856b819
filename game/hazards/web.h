#pragma once
// A web a boss throws at a floor spot. When it lands (an event of its animation) it catches
// a player standing within 1.5 units: one point of damage and the sticks stunned for 2 s.
#include "engine/core/Component.h"

class web : public eng::Component {
  public:
    static constexpr float Reach = 1.5f;
    eng::GameObject* look = nullptr;  // the picture that stays a moment after it strikes
    void checkifoverlapped();
};
