#pragma once
// A horizontal UI slider: a value 0..1 that a touch sets by where it presses and drags
// along the slider's rectangle. Shows the value by a fill image's amount and by a handle
// placed along the rectangle; onValueChanged hears every change, as it happens.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class Image;
class RectTransform;

class Slider : public Component {
  public:
    bool interactable = true;
    Ref<Image> fill;            // a filled image; its fill amount shows the value
    Ref<RectTransform> handle;  // a child anchored at the slider's centre
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);               // clamped; onValueChanged hears a change
    void SetValueWithoutNotify(float v);  // shows it, tells nobody

    void Start() override { Show(); }
    bool HandlesPointer() const override { return interactable; }
    void OnPointerDown(const PointerEventData& e) override { Follow(e); }
    void OnDrag(const PointerEventData& e) override { Follow(e); }

  private:
    void Follow(const PointerEventData& e);
    void Show();
    float value_ = 0;
};

}  // namespace eng
