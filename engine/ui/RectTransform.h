#pragma once
// The layout of a UI element inside its parent: anchors, pivot, size and anchored
// position, in canvas reference pixels with y up (as the scene editor shows them). It sits
// beside the object's Transform, whose local scale and rotation still apply about the pivot.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace eng {

class RectTransform final : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent's rectangle, from its bottom left
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};       // fraction of the own rectangle, from its bottom left
    Vec2 sizeDelta{100, 100};     // size beyond the span of the anchors
    Vec2 anchoredPosition{0, 0};  // pivot relative to the anchors' reference point
    // The room its layout needs, in its own units (zero on an axis: none). Where its parent
    // has less, its units shrink, against the parent's, until that much fits: a panel laid
    // out for a screen held sideways, on a canvas that lays out upright, stays whole.
    Vec2 leastRoom{0, 0};
    // Where the pivot sits instead while its canvas lays out upright (a fixed element whose
    // place sideways has no room upright); code that moves the element leaves it unset.
    std::optional<Vec2> uprightPosition;

    // Own rectangle in own space: origin at the pivot, y up.
    Rect rect() const;
    // Bounding rectangle in canvas reference pixels, origin top left, y down.
    Rect CanvasRect() const;
    Vec2 CanvasCenter() const;
    Vec2 CanvasPosition() const;  // where the pivot is on the canvas
    bool Contains(Vec2 canvasPoint) const;
    // A canvas point in own space (origin at the pivot, y up).
    Vec2 CanvasToLocalPoint(Vec2 canvasPoint) const;
    // Canvas points per unit of its layout: its canvas's (Canvas::pointsPerUnit), or that
    // of the nearest element whose room shrank it. A length in canvas points over this is
    // one in its units.
    float pointsPerUnit() const;
    // Moves the element (through anchoredPosition) so that its pivot lands on the point.
    void SetCanvasPosition(Vec2 canvasPoint);

    // Between the world and the canvas through Camera::main (zero without a camera).
    static Vec2 WorldToCanvasPoint(Vec3 world);
    static Vec3 CanvasToWorldPoint(Vec2 canvasPoint);
};

}  // namespace eng
