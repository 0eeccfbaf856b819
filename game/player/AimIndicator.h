#pragma once
// Shows the aim line on the weapon while the attack stick is held and the aim can turn.
#include "engine/core/Component.h"

class Joystick;

class AimIndicator : public eng::Component {
  public:
    Joystick* stick = nullptr;
    eng::GameObject* line = nullptr;

    void Update() override;
};
