#pragma once
// The HUD's pictures, drawn once per program. Pips and the stick base are drawn white or
// with their own translucency, since the game tints them (pip colours, a black stick while
// stunned).
#include "engine/render/Texture.h"

namespace content::hud_art {

eng::SpriteRef HeartPip();
eng::SpriteRef HeartSlot();  // the empty outline drawn over a pip
eng::SpriteRef StaminaPip();
eng::SpriteRef StaminaSlot();
eng::SpriteRef StickBase();
eng::SpriteRef StickKnob(bool attack);
eng::SpriteRef ButtonDisc();
eng::SpriteRef DodgeIcon();
eng::SpriteRef ShieldIcon();
eng::SpriteRef Disc();  // a plain white disc: the lockout sweep
eng::SpriteRef BannerPlate();

}  // namespace content::hud_art
