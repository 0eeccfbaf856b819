#pragma once
// Draws the world of the active and the persistent scene into `out` through Camera::main:
// every active, enabled renderer by sortingOrder, then creation order, fitted to
// out.width x out.height. Sets the clear colour to the camera's background. Appends to
// `out`; without a camera it draws nothing on black.
#include "engine/render/DrawList.h"

namespace eng {

void RenderWorld(DrawList& out);

}  // namespace eng
