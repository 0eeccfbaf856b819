#pragma once
// A UI button: a touch that goes down and comes up on it calls onClick. Tints its target
// graphic while pressed and while not interactable.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Button : public Component {
  public:
    std::function<void()> onClick;
    bool interactable = true;
    bool navigable = true;  // takes the menus' focus (keys, pad); the HUD's play buttons do not
    Ref<Graphic> targetGraphic;  // the graphic on the same object when left empty
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool pressed() const { return presses_ > 0; }
    // Tints the target graphic for the button's state now; after a change of colours, to
    // show it this frame.
    void ApplyTint();

    void Awake() override;
    void OnEnable() override { ApplyTint(); }
    void Update() override { ApplyTint(); }
    void OnDisable() override;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

  private:
    int presses_ = 0;  // touches holding it now
};

}  // namespace eng
