#pragma once
// The boss pictures: each boss calm and angry (and the armadillo curled up), the queen, her
// beam holder and beam, what the bosses throw, and the banner's picture per boss round.
// Drawn facing left on first use and kept for the program's life.
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace content::bossart {

enum class Look { Toad, Eye, Beetle, Armadillo, Spider, Knight, Colossus, Queen };
inline constexpr int kLooks = 8;

struct LookSize {
    eng::Vec2 box;  // the solid box in world units, centred on the origin
};
LookSize SizeOf(Look look);

// Pivot at the centre of the box; the feet at its bottom edge.
eng::SpriteRef Body(Look look, bool angry);
eng::SpriteRef Curled();  // the armadillo rolled into a ball

eng::SpriteRef BeamHolder();
eng::SpriteRef BeamRay();      // 1 x 1 world unit, stretched by its object's scale
eng::SpriteRef WarningLine();  // likewise: the thin line the beam will follow
eng::SpriteRef Fireball();
eng::SpriteRef GasBomb();
eng::SpriteRef Blast();
eng::SpriteRef BigShot();                // the bosses' bullet
eng::SpriteRef Glow(eng::Color colour);  // a soft disc of 1 world unit, for tells

// The banner's pictures, in round order (20, 40, 60, 80, 100).
eng::SpriteRef BannerPicture(int round);

}  // namespace content::bossart
