#pragma once
// Draws the UI of the frame into `out` (out.width x out.height pixels; the canvas scale
// factor follows the height): every shown canvas in order, then the OnGUI labels on top.
namespace eng {

struct DrawList;

void RenderUI(DrawList& out);

}  // namespace eng
