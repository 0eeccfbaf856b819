#pragma once
// Draws a DrawList into a picture on the CPU, the way the window's GL renderer does:
// textured, vertex-coloured triangles, bilinear filtering with clamp-to-edge, straight
// alpha blended over the target. Headless screenshots need no SDL renderer through it.
#include <cstdint>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace app {

class SoftwareRasterizer {
  public:
    // Clears `target` (its size stays) to the list's clear colour, then draws the batches
    // in order. Triangles that are off the target, degenerate or not finite draw nothing.
    void Draw(const eng::DrawList& list, eng::Image32& target);

  private:
    struct BledTexture {
        uint32_t version = 0;
        eng::Image32 image;
    };
    // The texture's pixels with their colour bled into transparent texels, inside a
    // one-texel border that repeats the edge (clamp-to-edge without a test per texel);
    // made again only when the texture changes; null when the picture is gone or empty.
    const eng::Image32* TextureFor(eng::TextureId id);
    std::unordered_map<eng::TextureId, BledTexture> textures_;
};

}  // namespace app
