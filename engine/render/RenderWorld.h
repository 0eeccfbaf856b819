#pragma once
// Draws the world of the active and the persistent scene into `out` through Camera::main:
// every active, enabled renderer by sortingOrder, then creation order, fitted to
// out.width x out.height. Sets the clear colour to the camera's background. Appends to
// `out`; without a camera it draws nothing on black.
//
// `layers` are drawn in among the renderers, each after every renderer of its sortingOrder
// or lower (the UI's canvases that draw with the world use this).
#include <functional>
#include <vector>

#include "engine/render/DrawList.h"

namespace eng {

struct WorldLayer {
    int sortingOrder = 0;
    std::function<void(DrawList&)> draw;
};

void RenderWorld(DrawList& out, const std::vector<WorldLayer>& layers = {});

}  // namespace eng
