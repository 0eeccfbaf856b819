#pragma once
// Keyboard play on a desktop, through the same stick and button code as touches:
// W A S D or the arrow keys hold the move stick in that direction; Space and Left Shift
// tap the dodge and shield buttons through the UI. A screen that covers the stick or a
// button blocks its keys as it would block a finger.
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

class Joystick;

class DesktopControls : public eng::Component {
  public:
    Joystick* moveStick = nullptr;
    eng::GameObject* dodgeButton = nullptr;
    eng::GameObject* shieldButton = nullptr;

    void Update() override;

  private:
    void HoldMoveStick();  // the arrow keys and W A S D as a thumb on the move stick
    void Tap(eng::GameObject* button);

    bool holdingMoveStick = false;
};
