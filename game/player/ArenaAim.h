#pragma once
// A transparent hit area over the whole arena, behind the HUD, so that the mouse can aim
// and attack: a press anywhere presses the attack stick in the direction from the
// character to the pointer, moving drags it, and letting go releases it, which attacks.
// The attack stick's own code does all of it; this only turns the pointer's place into
// the touch the stick would get at its rim. Fingers get nothing here: on a phone only the
// sticks and buttons act, so a stray finger on the floor neither attacks nor turns the
// held attack stick.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
struct PointerEventData;
}

class Joystick;

class ArenaAim : public eng::Component {
  public:
    Joystick* attackStick = nullptr;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const eng::PointerEventData& eventData) override;
    void OnDrag(const eng::PointerEventData& eventData) override;
    void OnPointerUp(const eng::PointerEventData& eventData) override;

  private:
    bool Aims(const eng::PointerEventData& eventData) const;
    eng::PointerEventData OnStick(const eng::PointerEventData& eventData) const;
};
