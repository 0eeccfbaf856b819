#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnDisable() {
    // The event system skips disabled components, so the release of a held touch may not arrive
    // and the count would stay up.
    presses_ = 0;
    if (Graphic* g = targetGraphic.get()) g->tint = normalColor;
}

void Button::OnPointerDown(const PointerEventData&) {
    ++presses_;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData& e) {
    if (presses_ > 0) --presses_;
    ApplyTint();
    // Released over something that another handler owns (or over nothing), or taken by the
    // system: no click.
    if (interactable && onClick && !e.cancelled &&
        FindPointerHandler(e.pointerCurrent) == gameObject())
        onClick();
}

void Button::ApplyTint() {
    if (Graphic* g = targetGraphic.get())
        g->tint = !interactable ? disabledColor : pressed() ? pressedColor : normalColor;
}

}  // namespace eng
