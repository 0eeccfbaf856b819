#pragma once
// Keyboard play on a desktop, through the same stick and button code as touches:
// W A S D or the arrow keys hold the move stick in that direction, Space dodges and
// Left Shift raises the shield.
#include "engine/core/Component.h"

class Joystick;

class DesktopControls : public eng::Component {
  public:
    Joystick* moveStick = nullptr;
    Joystick* buttonStick = nullptr;  // the stick whose gurugi() and shield() the buttons call

    void Update() override;

  private:
    bool holdingMoveStick = false;
};
