#pragma once
// Pictures of the arena's hazards, drawn once per program on first use. Every hazard that
// hurts shows a warning in red and amber before it does, in the exact size of its reach.
#include "engine/render/Texture.h"

namespace content::hazardart {

// Floor marks, centred, their rims at the reach of the web and of the spikes.
eng::SpriteRef WebWarning();
eng::SpriteRef SpikeWarning();
// A web lying on the floor, its rim at the web's reach.
eng::SpriteRef Web();
// Steel spikes standing in the circle of their reach; pivot at the circle's centre.
eng::SpriteRef Spikes();
// A beam's cross-section stretched along +x: one world unit long, pivot at its left end,
// `height` world units across (glow included; the white core is about a third of it).
eng::SpriteRef BeamBody(eng::Color glow, float height);

}  // namespace content::hazardart
