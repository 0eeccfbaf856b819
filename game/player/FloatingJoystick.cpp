/*
 * Shows the stick's base only between press and release, and leaves the handling of drags to
 * Joystick.
 */
#include "game/player/FloatingJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

void FloatingJoystick::Start() {
    // Joystick::Start centres the base's pivot, which placing the base's middle under the finger
    // relies on.
    Joystick::Start();
    background->gameObject()->SetActive(false);
}

void FloatingJoystick::OnPointerDown(const eng::PointerEventData& eventData) {
    background->anchoredPosition = ScreenPointToAnchoredPosition(eventData.position);
    background->gameObject()->SetActive(true);
    Joystick::OnPointerDown(eventData);
}

void FloatingJoystick::OnPointerUp(const eng::PointerEventData& eventData) {
    background->gameObject()->SetActive(false);
    Joystick::OnPointerUp(eventData);
}
