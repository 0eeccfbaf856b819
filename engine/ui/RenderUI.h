#pragma once
// Draws the UI of the frame into `out` (out.width x out.height pixels; the canvas scale
// factor fits the reference canvas in the target): every shown canvas in order, then the
// OnGUI labels on top. Canvases that draw with the world are left to the world's pass,
// which gets them from WorldCanvasLayers.
#include <vector>

#include "engine/render/RenderWorld.h"

namespace eng {

struct DrawList;

void RenderUI(DrawList& out);
std::vector<WorldLayer> WorldCanvasLayers();

}  // namespace eng
