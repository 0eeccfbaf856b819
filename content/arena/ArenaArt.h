#pragma once
// The arena's pictures: the floating floor, the five backdrops (one look per block of twenty
// rounds), the round banner's ribbon and the toast's pill. Each is drawn once per program.
#include <vector>

#include "engine/render/Texture.h"

namespace content {

// The floor disc has the arena's radius, √47 world units, centred on the sprite's pivot.
inline constexpr float kArenaRadius = 6.8556546f;
// The character's edge test uses a circle of that radius around (0, 0.7).
inline constexpr float kArenaEdgeCentreY = 0.7f;

eng::SpriteRef FloorPicture();
// Five backdrops, 40 x 22.5 world units: wide enough for any phone held sideways.
const std::vector<eng::SpriteRef>& Backdrops();
eng::SpriteRef BannerPicture();
eng::SpriteRef ToastPicture();
eng::SpriteRef SeedIcon();

}  // namespace content
