#pragma once
// Where UI elements sit. An element's local space has its origin at its pivot, y up, in
// canvas reference pixels; canvas space has its origin at the top left, y down.
#include <optional>

#include "engine/ui/Matrix2D.h"
#include "engine/ui/Rect.h"

namespace eng {

class Canvas;
class GameObject;
class RectTransform;

struct UIPlacement {
    Matrix2D toCanvas;  // local space to canvas space
    Rect rect;          // the element's rectangle in its local space
    // Where its children lay out, when not in `rect`: the screen's safe area (local space),
    // for the screen overlay and the elements stretched over all of it.
    std::optional<Rect> safe;
    // On a canvas that lays out upright: its elements take their upright positions.
    bool upright = false;
};

// The whole screen overlay, as the root of every layout. With safe-area insets its
// children lay out in the safe area, except those stretched over all of it (veils,
// backdrops, full-screen panels): they cover the whole screen, and their own children
// lay out in the safe area again.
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
