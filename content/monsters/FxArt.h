#pragma once
// Pictures of what monsters throw and leave: the shooter's ball, the warrior's bolt, the
// hole's warning mark and the open hole, the dust of a fall.
#include "engine/render/Texture.h"

namespace content::fxart {

eng::SpriteRef Ball();
eng::SpriteRef Bolt();  // points along +x, the way it flies
eng::SpriteRef HoleWarning();
eng::SpriteRef HoleOpen();

}  // namespace content::fxart
