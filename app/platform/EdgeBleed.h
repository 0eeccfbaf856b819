#pragma once
// Linear filtering mixes a sprite's rim with its transparent neighbours; with straight
// alpha their colour shows, and transparent black would ring every sprite with a dark
// fringe. Before upload, transparent texels take the colour of the visible ones next to
// them (their alpha stays 0, so nothing else changes).
#include "engine/render/Texture.h"

namespace app {

eng::Image32 BleedEdges(const eng::Image32& image);
// Whether every texel has the same colour (a font atlas page: white, of every alpha), so
// that bleeding would change nothing.
bool OneColour(const eng::Image32& image);

}  // namespace app
