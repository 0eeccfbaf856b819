#pragma once
// Inline markup of UI text: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color> and
// <size=N> ... </size>, nestable. A tag that is not one of these, or a closing tag with
// nothing open, stays in the text as written; an unclosed tag lasts to the end.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct TextRun {
    std::string text;
    Color color;
    float size = 0;
    bool operator==(const TextRun&) const = default;
};

// Splits `text` into runs of one colour and size. Untagged text takes `baseColor` and
// `baseSize`; a tag's colour has its alpha multiplied by the base alpha, so fading the
// text fades its coloured words too. Adjacent runs of the same look are merged.
std::vector<TextRun> ParseMarkup(std::string_view text, Color baseColor, float baseSize);

}  // namespace eng
