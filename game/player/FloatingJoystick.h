#pragma once
// A stick whose base is hidden until touched and then appears under the finger.
#include "game/player/Joystick.h"

class FloatingJoystick : public Joystick {
  public:
    void Start() override;
    void OnPointerDown(const eng::PointerEventData& eventData) override;
    void OnPointerUp(const eng::PointerEventData& eventData) override;
};
