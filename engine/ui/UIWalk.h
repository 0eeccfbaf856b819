#pragma once
// Every UI element shown this frame, in draw order: the enabled canvases of the active and
// the persistent scene by sortingOrder (ties in scene and creation order), and inside each
// the hierarchy, parent before children, siblings in sibling order. Inactive subtrees are
// left out; a canvas inside a canvas is drawn in its own turn.
#include <functional>
#include <vector>

#include "engine/ui/UILayout.h"

namespace eng {

class GameObject;

// `unitScale` is the size of one canvas unit in reference pixels on the element's canvas:
// 1 on the screen overlay, the camera's view of the canvas in world space.
using UIVisitor = std::function<void(GameObject&, const UIPlacement&, float unitScale)>;
void ForEachUIElement(const UIVisitor& visit);

class Canvas;
// The enabled canvases in that order.
std::vector<Canvas*> ShownCanvases();
// The elements of one canvas, in draw order.
void ForEachCanvasElement(Canvas& canvas, const UIVisitor& visit);

}  // namespace eng
