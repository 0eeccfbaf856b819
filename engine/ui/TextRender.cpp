/*
 * Draws each laid-out glyph as a quad of two triangles, using a bitmap baked at its on-screen
 * pixel size. The bitmap's pixel measures are scaled back to text space, the corners go through
 * the screen transform, and the quad joins the batch of its atlas texture.
 */
#include "engine/ui/TextRender.h"

#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/UIVertex.h"

namespace eng {

void DrawTextLayout(DrawList& out, const TextLayout& layout, const TextPaint& paint,
                    const Color* solid, Vec2 offset) {
    const Matrix2D& m = paint.textToScreen;
    float unit = 1.0f / paint.pixelsPerUnit;
    for (const LaidGlyph& lg : layout.glyphs) {
        // Rounds to the nearest pixel size, at least 1: size 13 at 1.5 pixels per unit is 19.5 and
        // bakes at 20.
        int px = std::max(1, static_cast<int>(lg.size * paint.pixelsPerUnit + 0.5f));
        const BakedGlyph& g = Fonts::Glyph(paint.bold, lg.codepoint, px);
        if (g.width == 0) continue;
        Vec2 tl =
            lg.pen + offset + Vec2{static_cast<float>(g.xoff), static_cast<float>(g.yoff)} * unit;
        Vec2 w{g.width * unit, 0}, h{0, g.height * unit};
        Vec2 corners[4] = {m.Point(tl), m.Point(tl + w), m.Point(tl + w + h), m.Point(tl + h)};
        // Whole pixels keep the bitmap one to one with the screen: crisp edges.
        Vec2 snap{std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y};
        Color c = solid ? solid->withAlpha(solid->a * lg.color.a) : lg.color;
        ColorBytes bytes = ToBytes(c * paint.multiply);

        DrawBatch& batch = out.BatchFor(g.texture);
        // Indices count from the batch's start, so this is read before the corners are added.
        int base = static_cast<int>(batch.vertices.size());
        Vec2 uvs[4] = {{g.u0, g.v0}, {g.u1, g.v0}, {g.u1, g.v1}, {g.u0, g.v1}};
        for (int i = 0; i < 4; ++i)
            batch.vertices.push_back(MakeVertex(corners[i] + snap, uvs[i], bytes));
        batch.indices.insert(batch.indices.end(),
                             {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

}  // namespace eng
