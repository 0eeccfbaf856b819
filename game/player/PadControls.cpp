#include "game/player/PadControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/player/Joystick.h"
#include "game/player/MoveCharacter.h"
#include "game/player/changemyrotation.h"

namespace {

// Pointer ids no finger, mouse or key uses.
constexpr int kPadMovePointer = -102;
constexpr int kPadAttackPointer = -103;
constexpr int kPadButtonPointer = -104;
constexpr float kTriggerPressed = 0.5f;

// The touch a thumb would make on the stick: `at` of the way to the rim in direction
// `dir` (y up; canvas y is down).
eng::PointerEventData Touch(const Joystick& stick, int pointer, eng::Vec2 at) {
    eng::RectTransform* base = stick.Background();
    eng::Vec2 radius = base->rect().size() * (0.5f * base->pointsPerUnit());  // canvas points
    eng::PointerEventData e;
    e.pointerId = pointer;
    e.pointerPress = stick.gameObject();
    e.position = base->CanvasPosition() + eng::Vec2{at.x * radius.x, -at.y * radius.y};
    e.pressPosition = e.position;
    return e;
}

// A screen over the stick blocks the pad as it would block a thumb.
bool Reachable(const Joystick& stick) {
    return eng::FindPointerHandler(eng::UIRaycast(stick.Background()->CanvasPosition())) ==
           stick.gameObject();
}

}  // namespace

eng::Vec2 PadControls::StickPosition(const char* xAxis, const char* yAxis) {
    // The vertical axis is negated because Touch expects y to point up.
    eng::Vec2 v{eng::Input::GetPadAxis(xAxis), -eng::Input::GetPadAxis(yAxis)};
    float m = v.magnitude();
    if (m <= kDeadZone) return {0, 0};
    // Rescaling makes the output grow from zero at the dead zone's edge instead of jumping. With a
    // dead zone of 0.2, a reading of 0.6 would become 0.4 / 0.8 = 0.5. Diagonals can read above 1,
    // hence the cap.
    float scaled = (m - kDeadZone) / (1 - kDeadZone);
    return v.normalized() * (scaled > 1 ? 1 : scaled);
}

void PadControls::Update() {
    DriveMoveStick();
    DriveAttackStick();
    if (eng::Input::GetPadButtonDown("a")) Tap(dodgeButton);
    if (eng::Input::GetPadButtonDown("b")) Tap(shieldButton);
    if (eng::Input::GetPadButtonDown("y")) Tap(swapButton);
}

void PadControls::OnDisable() {
    if (holdingMove && moveStick) moveStick->OnPointerUp(Touch(*moveStick, kPadMovePointer, {}));
    // The attack stick is cancelled, not released, just as when the pad disconnects or a screen
    // covers the stick.
    if (holdingAttack && attackStick) attackStick->Cancel();
    holdingMove = holdingAttack = false;
}

void PadControls::DriveMoveStick() {
    if (!moveStick || !moveStick->Background()) return;
    eng::Vec2 at = StickPosition("leftx", "lefty");
    if (at != eng::Vec2{0, 0} && Reachable(*moveStick)) {
        if (!holdingMove) {
            // Pressed at the centre, then pulled: a floating stick appears where it rests.
            moveStick->OnPointerDown(Touch(*moveStick, kPadMovePointer, {}));
            holdingMove = true;
        }
        // Also runs in the frame of the press, so the stick moves without a frame's delay.
        moveStick->OnDrag(Touch(*moveStick, kPadMovePointer, at));
    } else if (holdingMove) {
        moveStick->OnPointerUp(Touch(*moveStick, kPadMovePointer, {}));
        holdingMove = false;
    }
}

void PadControls::DriveAttackStick() {
    if (!attackStick || !attackStick->Background()) return;
    const bool held = eng::Input::GetPadAxis("righttrigger") > kTriggerPressed ||
                      eng::Input::GetPadButton("rightshoulder");
    eng::Vec2 aim = StickPosition("rightx", "righty");
    if (!holdingAttack) {
        if (!held || !Reachable(*attackStick)) return;
        // With the aim stick at rest the press takes the direction from Facing, so the trigger
        // alone is enough.
        eng::Vec2 dir = aim != eng::Vec2{0, 0} ? aim.normalized() : Facing();
        attackStick->OnPointerDown(Touch(*attackStick, kPadAttackPointer, dir * 0.9f));
        holdingAttack = true;
        return;
    }
    // Tested before the release below, since a lost pad no longer holds the trigger and would
    // otherwise pass for one.
    if (!eng::Input::padConnected() || !Reachable(*attackStick)) {
        attackStick->Cancel();
        holdingAttack = false;
    } else if (!held) {
        // Released where it was last aimed: the stick keeps that direction.
        attackStick->OnPointerUp(Touch(*attackStick, kPadAttackPointer, {}));
        holdingAttack = false;
    } else if (aim != eng::Vec2{0, 0}) {
        // Only the direction counts, so the distance is fixed at 0.9 of the rim. A stick at rest
        // sends nothing and the last aim stays.
        attackStick->OnDrag(Touch(*attackStick, kPadAttackPointer, aim.normalized() * 0.9f));
    }
}

eng::Vec2 PadControls::Facing() const {
    // The walking direction comes first, then where the weapon points, then plain left if that
    // vector is too short to normalize.
    eng::Vec2 moving = StickPosition("leftx", "lefty");
    if (moving != eng::Vec2{0, 0}) return moving.normalized();
    // The weapon's picture points along -x unrotated.
    eng::Vec3 pointing = changemyrotation::CursorPos * eng::Vec3{-1, 0, 0};
    eng::Vec2 dir{pointing.x, pointing.y};
    return dir.magnitude() > 1e-4f ? dir.normalized() : eng::Vec2{-1, 0};
}

void PadControls::Tap(eng::GameObject* button) {
    if (button && button->activeInHierarchy())
        eng::UITapIfOnTop(*gameObject()->scene(), *button, kPadButtonPointer);
}
