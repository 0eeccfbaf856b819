/*
 * Appends quads and triangle lists to the last batch, or to a new one when the texture changes,
 * rebasing indices so that several calls can share one vertex array.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace eng {

namespace {
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}
}  // namespace

void DrawList::Quad(TextureId tex, const Vec2 corners[4], const Vec2 uvs[4], Color c) {
    DrawBatch& batch = BatchFor(tex);
    int base = static_cast<int>(batch.vertices.size());
    uint8_t r = ToByte(c.r), g = ToByte(c.g), b = ToByte(c.b), a = ToByte(c.a);
    for (int i = 0; i < 4; ++i)
        batch.vertices.push_back({corners[i].x, corners[i].y, r, g, b, a, uvs[i].x, uvs[i].y});
    // Both triangles share the diagonal from corner 0 to corner 2: with 8 vertices already in the
    // batch they index 8, 9, 10 and 8, 10, 11.
    for (int i : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(base + i);
}

void DrawList::Triangles(TextureId tex, const std::vector<Vertex>& verts,
                         const std::vector<int>& idx) {
    DrawBatch& batch = BatchFor(tex);
    int base = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), verts.begin(), verts.end());
    for (int i : idx) batch.indices.push_back(base + i);
}

}  // namespace eng
