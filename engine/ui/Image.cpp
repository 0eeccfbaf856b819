/*
 * Turns a sprite or a plain rectangle into triangles in the draw list. The fill shape comes from
 * FillGeometry in a unit square, and each of its points is then mapped twice: onto the drawn
 * rectangle for its position and onto the sprite's UV range for its texel.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIVertex.h"

namespace eng {

Rect Image::DrawnRect(const Rect& rect) const {
    if (!preserveAspect || !sprite || sprite->pixelWidth <= 0 || sprite->pixelHeight <= 0 ||
        rect.height <= 0)
        return rect;
    // Shrinks the long side; the pivot decides where the spare room goes.
    const RectTransform* rt = GetComponent<RectTransform>();
    Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    float spriteRatio =
        static_cast<float>(sprite->pixelWidth) / static_cast<float>(sprite->pixelHeight);
    Rect r = rect;
    // A 200 x 100 rectangle with a square sprite becomes 100 x 100; the spare 100 is shared out by
    // pivot.x, so 0.5 shifts it right by 50 and 0 keeps it at the left edge.
    if (rect.width / rect.height > spriteRatio) {
        r.width = rect.height * spriteRatio;
        r.x += (rect.width - r.width) * pivot.x;
    } else {
        r.height = rect.width / spriteRatio;
        r.y += (rect.height - r.height) * pivot.y;
    }
    return r;
}

void Image::Draw(const UIDrawContext& ctx) const {
    Color c = drawColor();
    if (c.a <= 0) return;  // an invisible touch blocker
    FillShape shape = type == Type::Filled
                          ? FillGeometry(fillMethod, fillOrigin, fillClockwise, fillAmount)
                          : FillGeometry(FillMethod::Horizontal, 0, true, 1);
    if (shape.indices.empty()) return;
    Rect r = DrawnRect(ctx.rect);
    TextureId tex = sprite ? sprite->texture : 0;
    // Image rows run top down, so the top of the rectangle takes v0.
    float u0 = sprite ? sprite->u0 : 0, u1 = sprite ? sprite->u1 : 1;
    float v0 = sprite ? sprite->v0 : 0, v1 = sprite ? sprite->v1 : 1;

    ColorBytes bytes = ToBytes(c);
    DrawBatch& batch = ctx.out.BatchFor(tex);
    // The batch may already hold vertices of other graphics with this texture, and the shape's
    // indices count from 0, so the offset must be taken before pushing.
    int base = static_cast<int>(batch.vertices.size());
    for (const Vec2& n : shape.points) {
        Vec2 local{r.x + n.x * r.width, r.y + n.y * r.height};
        // Shape points have y up, so n.y = 0 takes v1, the sprite's bottom row, and n.y = 1 takes
        // v0.
        Vec2 uv{u0 + n.x * (u1 - u0), v1 + n.y * (v0 - v1)};
        batch.vertices.push_back(MakeVertex(ctx.toScreen.Point(local), uv, bytes));
    }
    for (int i : shape.indices) batch.indices.push_back(base + i);
}

}  // namespace eng
