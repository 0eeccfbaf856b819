/*
 * Queues overlay labels as they are requested and lays them out only when Draw runs. The queue is
 * a single list for the whole process, drawn in call order, so later labels cover earlier ones.
 * Draw leaves it intact; BeginFrame or the reset hook empties it.
 */
#include "engine/ui/GUI.h"

#include <vector>

#include "engine/core/ProgramState.h"
#include "engine/ui/TextRender.h"

namespace eng {

namespace {

struct QueuedLabel {
    Rect rect;
    std::string text;
    int fontSize;
    Color color;
    TextAnchor alignment;
};

std::vector<QueuedLabel> labels;
ResetHook hook([] { labels.clear(); });

}  // namespace

void GUI::Label(Rect r, std::string text, int fontSize, Color c, TextAnchor alignment) {
    labels.push_back({r, std::move(text), fontSize, c, alignment});
}

void GUI::BeginFrame() {
    labels.clear();
}

void GUI::Draw(DrawList& out) {
    for (const auto& l : labels) {
        TextStyle style;
        style.alignment = l.alignment;
        style.wrapWidth = l.rect.width;
        TextLayout layout = LayoutText(ParseMarkup(l.text, l.color, static_cast<float>(l.fontSize)),
                                       l.rect.size(), style);
        TextPaint paint;
        // Rectangles are already in window pixels with y down, as text space is, so moving to the
        // top left corner is enough, with no flip or scale.
        paint.textToScreen = Matrix2D::Translate(l.rect.min());
        DrawTextLayout(out, layout, paint);
    }
}

}  // namespace eng
