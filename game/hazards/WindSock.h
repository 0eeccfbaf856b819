#pragma once
// The wind trap's windsock: its sock swings out towards where the wind blows, as long as
// the wind is strong, and flutters a little, so a glance tells the way and the strength.
#include "engine/core/Component.h"

class WindSock : public eng::Component {
  public:
    eng::Transform* Sock = nullptr;  // drawn pointing +x, pivot at the pole

    void Update() override;
};
