#pragma once
// Play with a game controller, through the same stick and button code as touches (the
// on-screen sticks show what the pad does): the left stick holds the move stick in its
// direction; holding the right trigger or right shoulder presses the attack stick, aimed by
// the right stick (or, with the right stick at rest, where the character faces: the way it
// moves, else where its weapon points), and letting go attacks, so a charge weapon charges
// while it is held. The south button dodges, the east shields and the north swaps, tapped
// through the UI. Both sticks have a dead zone. A screen over a stick or button blocks the
// pad as it would block a finger; a pad unplugged mid-press lets go without attacking.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Joystick;

class PadControls : public eng::Component {
  public:
    static constexpr float kDeadZone = 0.24f;

    Joystick* moveStick = nullptr;
    Joystick* attackStick = nullptr;
    eng::GameObject* dodgeButton = nullptr;
    eng::GameObject* shieldButton = nullptr;
    eng::GameObject* swapButton = nullptr;

    // A stick's axes past the dead zone, rescaled to 0..1 from its edge, y up; else zero.
    static eng::Vec2 StickPosition(const char* xAxis, const char* yAxis);

    void Update() override;
    void OnDisable() override;

  private:
    void DriveMoveStick();
    void DriveAttackStick();
    eng::Vec2 Facing() const;
    void Tap(eng::GameObject* button);

    bool holdingMove = false;
    bool holdingAttack = false;
};
