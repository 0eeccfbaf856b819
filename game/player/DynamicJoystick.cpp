/*
 * Extends Joystick with a base that is hidden at rest, placed under the press and towed along by a
 * long pull. Each override adds its own step and leaves the rest to Joystick.
 */
#include "game/player/DynamicJoystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

void DynamicJoystick::SetMoveThreshold(float v) {
    moveThreshold = std::fabs(v);
}

void DynamicJoystick::Start() {
    SetMoveThreshold(moveThreshold);
    Joystick::Start();
    background->gameObject()->SetActive(false);
}

void DynamicJoystick::OnPointerDown(const eng::PointerEventData& eventData) {
    // The base has to move first: Joystick::OnPointerDown goes on to OnDrag, which measures the
    // touch from the base's position.
    background->anchoredPosition = ScreenPointToAnchoredPosition(eventData.position);
    background->gameObject()->SetActive(true);
    Joystick::OnPointerDown(eventData);
}

void DynamicJoystick::OnPointerUp(const eng::PointerEventData& eventData) {
    background->gameObject()->SetActive(false);
    Joystick::OnPointerUp(eventData);
}

void DynamicJoystick::HandleInput(float magnitude, eng::Vec2 normalised, eng::Vec2 radius) {
    if (magnitude > moveThreshold) {
        // Only the excess moves the base. With a threshold of 1, a radius of 50 and a pull of 1.4
        // radii, it shifts by 20 and the finger ends up at the threshold again.
        eng::Vec2 difference{normalised.x * (magnitude - moveThreshold) * radius.x,
                             normalised.y * (magnitude - moveThreshold) * radius.y};
        background->anchoredPosition += difference;
    }
    Joystick::HandleInput(magnitude, normalised, radius);
}
