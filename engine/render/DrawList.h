#pragma once
// What a frame draws, backend-neutral: textured, coloured triangles in window pixels,
// in painter's order. The SDL backend draws each batch with SDL_RenderGeometry.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

using TextureId = uint32_t;  // 0 = no texture (plain colour)

struct Vertex {
    float x, y;  // window pixels, origin top left
    uint8_t r, g, b, a;
    float u, v;  // texture coordinates 0..1
};

struct DrawBatch {
    TextureId texture = 0;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

struct DrawList {
    Color clearColor{0, 0, 0, 1};
    int width = 1280, height = 720;  // target size in pixels
    std::vector<DrawBatch> batches;

    void Clear() { batches.clear(); }
    // Starts a new batch unless the last one has the same texture.
    DrawBatch& BatchFor(TextureId tex) {
        if (batches.empty() || batches.back().texture != tex) batches.push_back({tex, {}, {}});
        return batches.back();
    }
    // A quad from four corners (top-left, top-right, bottom-right, bottom-left) with UVs.
    void Quad(TextureId tex, const Vec2 corners[4], const Vec2 uvs[4], Color c);
    void Triangles(TextureId tex, const std::vector<Vertex>& verts, const std::vector<int>& idx);
};

}  // namespace eng
