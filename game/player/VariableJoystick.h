/*
 * Overrides the press, release and drag steps of Joystick and picks the behaviour from
 * joystickType on each call, so a change of mode takes effect at the next event.
 */
#pragma once
// A stick that switches between the fixed, floating and dynamic behaviours at run time.
#include "game/player/Joystick.h"
#include "game/player/JoystickType.h"

class VariableJoystick : public Joystick {
  public:
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float v);
    void SetMode(JoystickType type);
    JoystickType Mode() const { return joystickType; }

    void Start() override;
    void OnPointerDown(const eng::PointerEventData& eventData) override;
    void OnPointerUp(const eng::PointerEventData& eventData) override;

  protected:
    void HandleInput(float magnitude, eng::Vec2 normalised, eng::Vec2 radius) override;

  private:
    // Compared with the magnitude given to HandleInput, and only in Dynamic mode.
    float moveThreshold = 1;
    JoystickType joystickType = JoystickType::Fixed;
    // Recorded by Start; the place to which Fixed mode returns the background.
    eng::Vec2 fixedPosition;
};
