#pragma once
// The pictures of the in-play screens, drawn once per program (panels once per size):
// the windows, the pill buttons (white, tinted by their images), the tab highlight, the
// pause icon and the swap button's two pictures.
#include "engine/render/Texture.h"

namespace content::screen_art {

eng::SpriteRef WindowPicture(int width, int height);
eng::SpriteRef PillPicture(int width, int height);
eng::SpriteRef PauseIcon();
// The swap button while slot 0 (a blade in hand), slot 1 (a gun in hand) is held.
eng::SpriteRef SwapPicture(int slot);

}  // namespace content::screen_art
