#pragma once
// SDL's software renderer draws a quad that is upright and of one colour as a scaled copy,
// and a scaled copy that crosses the screen's edge is first stretched whole into a picture
// of its own: the backdrop, drawn past every edge for its parallax, made an 8 MB picture
// every frame. Such a quad is cut here at the first whole texel inside each edge it
// crosses: the part within is copied straight to the screen at the same scale, and the
// texel past that line goes as a strip of its own, too thin to cost anything.
#include "engine/render/DrawList.h"

namespace app {

// `texture` is the batch's texture size in texels, `screen` the target's in pixels. False,
// and `out` untouched, when no quad of the batch crosses the screen's edge.
bool CutQuadsAtTheScreenEdge(const eng::DrawBatch& batch, int textureWidth, int textureHeight,
                             int screenWidth, int screenHeight, eng::DrawBatch& out);

}  // namespace app
