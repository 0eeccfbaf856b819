/*
 * Decides where the stick's background sits and when it shows, and leaves the rest of the input
 * handling to Joystick. Start has to run before a switch to Fixed, because that switch restores
 * the position Start recorded.
 */
#include "game/player/VariableJoystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

void VariableJoystick::SetMoveThreshold(float v) {
    // The sign is dropped, so -2 sets a threshold of 2.
    moveThreshold = std::fabs(v);
}

void VariableJoystick::SetMode(JoystickType type) {
    joystickType = type;
    if (type == JoystickType::Fixed) {
        background->anchoredPosition = fixedPosition;
        background->gameObject()->SetActive(true);
    } else {
        background->gameObject()->SetActive(false);
    }
}

void VariableJoystick::Start() {
    Joystick::Start();
    // Must come before SetMode, which in Fixed mode writes this value back to the background.
    fixedPosition = background->anchoredPosition;
    SetMode(joystickType);
}

void VariableJoystick::OnPointerDown(const eng::PointerEventData& eventData) {
    if (joystickType != JoystickType::Fixed) {
        background->anchoredPosition = ScreenPointToAnchoredPosition(eventData.position);
        background->gameObject()->SetActive(true);
    }
    Joystick::OnPointerDown(eventData);
}

void VariableJoystick::OnPointerUp(const eng::PointerEventData& eventData) {
    if (joystickType != JoystickType::Fixed) background->gameObject()->SetActive(false);
    Joystick::OnPointerUp(eventData);
}

void VariableJoystick::HandleInput(float magnitude, eng::Vec2 normalised, eng::Vec2 radius) {
    // Only the pull beyond the threshold drags the background along: with threshold 1, magnitude
    // 1.5 and radius 100, a pull straight to the right moves it by 50.
    if (joystickType == JoystickType::Dynamic && magnitude > moveThreshold) {
        eng::Vec2 difference{normalised.x * (magnitude - moveThreshold) * radius.x,
                             normalised.y * (magnitude - moveThreshold) * radius.y};
        background->anchoredPosition += difference;
    }
    Joystick::HandleInput(magnitude, normalised, radius);
}
