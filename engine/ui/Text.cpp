/*
 * Lays out marked-up text for its rectangle and paints it, with an optional shadow or outline
 * beneath. The layout is rebuilt only when one of its inputs changes.
 */
#include "engine/ui/Text.h"

#include "engine/ui/TextRender.h"

namespace eng {

const TextLayout& Text::Layout(Vec2 box) const {
    // The key must list everything the layout depends on, or stale text stays on screen. The tint
    // is absent because Draw applies it when painting, so tint changes cost no new layout.
    Key key{text, fontSize, alignment, bold, lineSpacing, color, box};
    if (!hasCache_ || !(key == cachedKey_)) {
        TextStyle style;
        style.bold = bold;
        style.lineSpacing = lineSpacing;
        style.alignment = alignment;
        style.wrapWidth = box.x > 0 ? box.x : 0;
        cached_ = LayoutText(ParseMarkup(text, color, static_cast<float>(fontSize)), box, style);
        cachedKey_ = std::move(key);
        hasCache_ = true;
    }
    return cached_;
}

void Text::Draw(const UIDrawContext& ctx) const {
    if (drawColor().a <= 0) return;  // markup colours fade with the text's own
    const TextLayout& layout = Layout(ctx.rect.size());
    if (layout.glyphs.empty()) return;
    TextPaint paint;
    // Text space runs down from the rectangle's top left.
    paint.textToScreen =
        ctx.toScreen * Matrix2D::Translate({ctx.rect.x, ctx.rect.yMax()}) * Matrix2D::Scale(1, -1);
    paint.pixelsPerUnit = ctx.pixelsPerUnit;
    paint.bold = bold;
    paint.multiply = tint;

    // The distance is given with y up, while text space has y down: the default (1, -1) becomes
    // (1, 1), right and down.
    Vec2 d{effectDistance.x, -effectDistance.y};
    if (effect == Effect::Shadow) DrawTextLayout(ctx.out, layout, paint, &effectColor, d);
    if (effect == Effect::Outline)
        for (Vec2 o : {d, Vec2{-d.x, d.y}, Vec2{d.x, -d.y}, -d})
            DrawTextLayout(ctx.out, layout, paint, &effectColor, o);
    // Painted after the effect copies so that the text itself lies on top.
    DrawTextLayout(ctx.out, layout, paint);
}

}  // namespace eng
