#pragma once
// A floating stick whose base also follows the finger once it pulls beyond the threshold.
#include "game/player/Joystick.h"

class DynamicJoystick : public Joystick {
  public:
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float v);

    void Start() override;
    void OnPointerDown(const eng::PointerEventData& eventData) override;
    void OnPointerUp(const eng::PointerEventData& eventData) override;

  protected:
    void HandleInput(float magnitude, eng::Vec2 normalised, eng::Vec2 radius) override;

  private:
    float moveThreshold = 1;
};
