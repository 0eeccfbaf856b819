#pragma once
// An on-screen stick. The move stick steers the character while held; the attack stick
// aims the weapon while dragged and attacks when released. The same component carries
// the dodge and shield buttons' calls and the shared stun timer.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/player/AxisOptions.h"

namespace eng {
class RectTransform;
class Canvas;
class Camera;
class Image;
}  // namespace eng

class changemyrotation;
class MoveCharacter;

class Joystick : public eng::Component {
  private:
    float handleRange = 1;
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;

  public:
    float Cooldown = 0;
    float gurugiCooldown = 0;
    float shieldCooldown = 0;
    static float Stun;

  protected:
    eng::RectTransform* background = nullptr;

  private:
    eng::RectTransform* handle = nullptr;

  public:
    bool isAttack = false;
    changemyrotation* CMR = nullptr;
    MoveCharacter* MC = nullptr;

  private:
    eng::RectTransform* baseRect = nullptr;
    eng::Canvas* canvas = nullptr;
    eng::Camera* cam = nullptr;
    eng::Image* MyImage = nullptr;
    eng::Vec2 input;
    eng::Vec2 newinput;

  public:
    // Editor values: the base and the knob (a child of the base).
    void SetParts(eng::RectTransform* base, eng::RectTransform* knob) {
        background = base;
        handle = knob;
    }

    // The stick pack's reading interface.
    float Horizontal() const;
    float Vertical() const;
    eng::Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    float HandleRange() const { return handleRange; }
    void SetHandleRange(float v);
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float v);
    AxisOptions GetAxisOptions() const { return axisOptions; }
    void SetAxisOptions(AxisOptions v) { axisOptions = v; }
    bool SnapX() const { return snapX; }
    void SetSnapX(bool v) { snapX = v; }
    bool SnapY() const { return snapY; }
    void SetSnapY(bool v) { snapY = v; }

    // The stick's state, for the HUD's desktop controls, the console and tests.
    eng::Vec2 currentInput() const { return input; }
    eng::Vec2 lastInput() const { return newinput; }
    eng::RectTransform* Background() const { return background; }
    eng::RectTransform* Handle() const { return handle; }

    void Start() override;
    void Update() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const eng::PointerEventData& eventData) override;
    void OnDrag(const eng::PointerEventData& eventData) override;
    void OnPointerUp(const eng::PointerEventData& eventData) override;

    // Lets go without acting: the attack stick cancels its charge and does not attack, the
    // move stick stops the character. For a controller unplugged or covered mid-press, and
    // for a touch that the system takes.
    void Cancel();

    // Bound to the dodge and shield buttons.
    void gurugi();
    void shield();

  protected:
    // Input shaping of a drag, given the touch's distance from the centre in radii.
    virtual void HandleInput(float magnitude, eng::Vec2 normalised, eng::Vec2 radius);
    // A screen point (canvas reference pixels) as an anchored position inside baseRect.
    eng::Vec2 ScreenPointToAnchoredPosition(eng::Vec2 screenPosition) const;
    eng::RectTransform* BaseRect() const { return baseRect; }

  private:
    void Rotateit();
    void Rotatezero();
    float SnapFloat(float value, bool xAxis) const;
};
