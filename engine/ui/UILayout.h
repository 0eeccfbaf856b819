#pragma once
// Where UI elements sit. An element's local space has its origin at its pivot, y up, in
// canvas reference pixels; canvas space has its origin at the top left, y down.
#include "engine/ui/Matrix2D.h"
#include "engine/ui/Rect.h"

namespace eng {

class Canvas;
class GameObject;
class RectTransform;

struct UIPlacement {
    Matrix2D toCanvas;  // local space to canvas space
    Rect rect;          // the element's rectangle in its local space
};

// The whole screen overlay, as the root of every layout.
UIPlacement CanvasPlacement();
// A canvas of either kind. A world-space canvas without a camera to show it has a
// placement that is not invertible: nothing to draw or touch.
UIPlacement CanvasPlacement(const Canvas& canvas);
// A child laid out inside its parent's placement. An object without a RectTransform fills
// its parent; an object with a Canvas is a whole canvas of its own.
UIPlacement ChildPlacement(const UIPlacement& parent, const GameObject& child);
// The same for a child known to hold no Canvas, with its RectTransform (or null) at hand.
UIPlacement LayoutInParent(const UIPlacement& parent, const GameObject& child,
                           const RectTransform* rt);
// Walks up to the nearest canvas (or the screen when there is none).
UIPlacement PlacementOf(const GameObject& obj);

}  // namespace eng
