#include "game/player/DesktopControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/player/Joystick.h"

namespace {

// A pointer id no finger or mouse uses.
constexpr int kKeyboardPointer = -100;

bool Held(const char* key, const char* arrow) {
    return eng::Input::GetKey(key) || eng::Input::GetKey(arrow);
}

}  // namespace

void DesktopControls::Update() {
    if (moveStick && moveStick->Background()) HoldMoveStick();
    if (eng::Input::GetKeyDown("Space")) Tap(dodgeButton);
    // Either Shift: the left beside W A S D, the right beside the arrow keys.
    if (eng::Input::GetKeyDown("Left Shift") || eng::Input::GetKeyDown("Right Shift"))
        Tap(shieldButton);
}

void DesktopControls::HoldMoveStick() {
    eng::Vec2 dir;
    if (Held("W", "Up")) dir.y += 1;
    if (Held("S", "Down")) dir.y -= 1;
    if (Held("A", "Left")) dir.x -= 1;
    if (Held("D", "Right")) dir.x += 1;
    // No key held and no hold to end: nothing to touch, and no rectangles to work out.
    if (dir == eng::Vec2{0, 0} && !holdingMoveStick) return;
    eng::RectTransform* base = moveStick->Background();
    eng::Vec2 radius = base->rect().size() * (0.5f * base->pointsPerUnit());  // canvas points
    eng::PointerEventData e;
    e.pointerId = kKeyboardPointer;
    e.pointerPress = moveStick->gameObject();
    // The touch a thumb would make at the rim in that direction (canvas y is down).
    e.position = base->CanvasPosition() + eng::Vec2{dir.x * radius.x, -dir.y * radius.y};
    e.pressPosition = e.position;
    // A screen over the stick blocks the keys as it would block a thumb.
    bool reachable =
        eng::FindPointerHandler(eng::UIRaycast(base->CanvasPosition())) == moveStick->gameObject();
    if (dir != eng::Vec2{0, 0} && reachable) {
        if (!holdingMoveStick) {
            // Pressed at the centre, then pulled: a floating stick appears where it rests.
            eng::PointerEventData centre = e;
            centre.position = centre.pressPosition = base->CanvasPosition();
            moveStick->OnPointerDown(centre);
            holdingMoveStick = true;
        }
        moveStick->OnDrag(e);
    } else if (holdingMoveStick) {
        moveStick->OnPointerUp(e);
        holdingMoveStick = false;
    }
}

void DesktopControls::Tap(eng::GameObject* button) {
    if (button && button->activeInHierarchy())
        eng::UITapIfOnTop(*gameObject()->scene(), *button, kKeyboardPointer);
}
