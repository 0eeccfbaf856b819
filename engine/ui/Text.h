#pragma once
// A UI text label: wraps inside its rectangle (and may run past its bottom), aligned nine
// ways, with inline <color=#RRGGBB>, <size=N> markup and '\n' line breaks.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace eng {

class Text : public Graphic {
  public:
    enum class Effect { None, Shadow, Outline };

    std::string text;
    int fontSize = 14;  // reference pixels (em height)
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    float lineSpacing = 1;
    // A shadow, or an outline of four shadows, for legibility over busy pictures.
    Effect effect = Effect::None;
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};  // reference pixels, y up

    Text() { raycastTarget = false; }

    void Draw(const UIDrawContext& ctx) const override;

  private:
    // The layout for a rectangle of `box`, kept while nothing changes.
    const TextLayout& Layout(Vec2 box) const;

    struct Key {
        std::string text;
        int fontSize;
        TextAnchor alignment;
        bool bold;
        float lineSpacing;
        Color color;
        Vec2 box;
        bool operator==(const Key&) const = default;
    };
    mutable Key cachedKey_{};
    mutable TextLayout cached_;
    mutable bool hasCache_ = false;
};

}  // namespace eng
