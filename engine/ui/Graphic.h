#pragma once
// Base of the UI components that draw: a colour, whether touches hit it, and the tint a
// Button lays over it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UILayout.h"

namespace eng {

struct DrawList;

// What a graphic needs to draw itself into the frame.
struct UIDrawContext {
    DrawList& out;
    Matrix2D toScreen;    // the element's local space to window pixels
    Rect rect;            // the element's rectangle in its local space
    float pixelsPerUnit;  // window pixels per canvas unit (text bakes at this size)
};

class Graphic : public Component {
  public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    // Multiplied over `color` when drawn; owned by a Button that targets this graphic.
    Color tint{1, 1, 1, 1};

    virtual void Draw(const UIDrawContext& ctx) const = 0;

  protected:
    Color drawColor() const { return color * tint; }
};

}  // namespace eng
