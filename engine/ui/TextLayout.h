#pragma once
// Lays text out in lines: word wrap at the box width, explicit line breaks, nine-way
// alignment. Works in text space: reference pixels from the box's top left, y down.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/TextMarkup.h"

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextStyle {
    bool bold = false;
    float lineSpacing = 1;  // multiplies each line's height
    TextAnchor alignment = TextAnchor::UpperLeft;
    float wrapWidth = 0;  // 0: lines break only at '\n'
};

struct LaidGlyph {
    uint32_t codepoint;
    Vec2 pen;  // on the baseline
    float size;
    Color color;
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;  // the visible ones
    Vec2 size;                      // widest line by the height of all lines
};

// Aligns inside a box of `box` (text may run past its bottom or top; it never runs past
// the wrap width unless a single character is wider).
TextLayout LayoutText(const std::vector<TextRun>& runs, Vec2 box, const TextStyle& style);

// Size the text takes with its markup, e.g. for fitting a panel around it.
Vec2 MeasureText(std::string_view text, float fontSize, bool bold = false, float wrapWidth = 0,
                 float lineSpacing = 1);

}  // namespace eng
