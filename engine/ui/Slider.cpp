/*
 * Maps touch positions to a value and the value back to a fill amount and a handle position. Every
 * change goes through SetValueWithoutNotify, which clamps and then shows it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Slider::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    // Compares clamped values: at 1, SetValue(1.4) calls nobody.
    if (value_ != before && onValueChanged) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = std::clamp(v, 0.0f, 1.0f);
    Show();
}

void Slider::Follow(const PointerEventData& e) {
    const auto* rt = GetComponent<RectTransform>();
    if (!rt || !interactable) return;
    Rect r = rt->rect();
    if (r.width <= 0) return;
    // For a width of 200 with a centred pivot, r.x is -100, so a touch at local x 50 gives 150 /
    // 200 = 0.75.
    SetValue((rt->CanvasToLocalPoint(e.position).x - r.x) / r.width);
}

void Slider::Show() {
    if (Image* f = fill.get()) f->fillAmount = value_;
    const auto* rt = GetComponent<RectTransform>();
    if (RectTransform* h = handle.get(); h && rt)
        h->anchoredPosition.x = (value_ - 0.5f) * rt->rect().width;
}

}  // namespace eng
