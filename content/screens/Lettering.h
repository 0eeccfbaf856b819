#pragma once
// Lettering and pasted pictures for pictures that carry their own words (cards): drawn
// straight into a finished image, composited "over" it in straight alpha as PixelCanvas
// does.
#include <string_view>

#include "engine/render/Texture.h"

namespace content::lettering {

struct Style {
    float size = 24;  // em height in pixels
    bool bold = true;
    eng::Color color{1, 1, 1, 1};
    float alignX = 0.5f;            // 0: `at` is the left end, 0.5: the middle, 1: the right end
    float maxWidth = 0;             // when set, a longer line is drawn smaller to fit
    eng::Color shadow{0, 0, 0, 0};  // a soft drop shadow when not transparent
};

// One line of text whose baseline passes through `at` (pixels, y down).
void Letter(eng::Image32& image, std::string_view text, eng::Vec2 at, const Style& style);
// Lines separated by '\n', the first baseline through `at`, `lineHeight` apart.
void Lines(eng::Image32& image, std::string_view text, eng::Vec2 at, float lineHeight,
           const Style& style);
// `above` (the same size) composited over `below`.
void Layer(eng::Image32& below, const eng::Image32& above);
// A sprite's picture scaled to fit inside the box (min, size), centred; mirrored if asked.
void Paste(eng::Image32& image, const eng::Sprite& sprite, eng::Vec2 min, eng::Vec2 size,
           bool mirror = false);

}  // namespace content::lettering
