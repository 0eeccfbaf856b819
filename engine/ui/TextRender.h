#pragma once
// Turns laid-out text into glyph quads of the font atlases.
#include "engine/ui/Matrix2D.h"
#include "engine/ui/TextLayout.h"

namespace eng {

struct DrawList;

struct TextPaint {
    Matrix2D textToScreen;    // text space to window pixels
    float pixelsPerUnit = 1;  // window pixels per text-space unit: glyphs bake at size x this
    bool bold = false;
    Color multiply{1, 1, 1, 1};  // over every glyph's colour
};

// Draws every glyph in its own colour, or all in `solid` (its alpha still multiplied by
// the glyph's) when given, moved by `offset` text units: a shadow or outline copy.
void DrawTextLayout(DrawList& out, const TextLayout& layout, const TextPaint& paint,
                    const Color* solid = nullptr, Vec2 offset = {});

}  // namespace eng
