/*
 * Turns a sprite's rectangle into four pixel corners through the object's matrix and the view,
 * then adds one textured quad to the draw list, unless it is invisible or off the target.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace eng {

void SpriteRenderer::Render(const WorldView& view, DrawList& out) const {
    if (!sprite || color.a <= 0) return;
    const Sprite& s = *sprite;
    float w = s.worldWidth(), h = s.worldHeight();
    float left = -s.pivot.x * w, right = left + w;
    float bottom = -s.pivot.y * h, top = bottom + h;
    // The edges trade sides while the UV order stays fixed, which mirrors the picture: pivot 0.25
    // and width 4 give -1..3, flipped 1..-3.
    if (flipX) left = -left, right = -right;
    if (flipY) bottom = -bottom, top = -top;

    Affine m = transform()->localToWorld();
    auto at = [&](float x, float y) { return view.ToPixels(m.cx * x + m.cy * y + m.t); };
    Vec2 corners[4] = {at(left, top), at(right, top), at(right, bottom), at(left, bottom)};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    if (!view.Overlaps(x0, y0, x1, y1)) return;
    Vec2 uvs[4] = {{s.u0, s.v0}, {s.u1, s.v0}, {s.u1, s.v1}, {s.u0, s.v1}};
    out.Quad(s.texture, corners, uvs, color);
}

}  // namespace eng
