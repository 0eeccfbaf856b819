/*
 * Turns styled runs into placed glyphs in three passes. Items flattens the runs into measured
 * characters, BreakLines cuts that list into index ranges, and LayoutText measures each range and
 * then sets the pens. Lines refer to characters by index, so the item list must not change once it
 * is broken. Widths are summed the same way in breaking, measuring and placing, with kerning
 * skipped at a line's start; a change to one must be made in all.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/ui/Font.h"

namespace eng {

namespace {

struct Item {
    uint32_t cp;
    float size;
    Color color;
    float advance;
    float kern;  // against the character before, when both are on one line
};

// Half-open range of items; the space or '\n' that ended the line lies outside it.
struct Line {
    size_t begin, end;
    float size;  // font size for an empty line
};

std::vector<Item> Items(const std::vector<TextRun>& runs, bool bold) {
    std::vector<Item> items;
    for (const TextRun& run : runs) {
        // Kerning starts over with each run, as a pair across two runs may differ in size.
        uint32_t prev = 0;
        for (size_t i = 0; i < run.text.size();) {
            uint32_t cp = DecodeUtf8At(run.text, i);
            // Dropped before prev is set, so "\r\n" is a single break and the characters around a
            // lone '\r' still kern.
            if (cp == '\r') continue;
            if (cp == '\t') cp = ' ';
            float adv = cp == '\n' ? 0 : Fonts::Advance(bold, cp, run.size);
            float kern =
                prev && prev != '\n' && cp != '\n' ? Fonts::Kerning(bold, prev, cp, run.size) : 0;
            items.push_back({cp, run.size, run.color, adv, kern});
            prev = cp;
        }
    }
    return items;
}

// Greedy wrap that remembers the last space on the line (SIZE_MAX: none). With a width of 50 and
// characters 10 wide, "aaa bbb" overflows at the second b (50 + 10), so the line ends at the space
// and the next one starts with the first b, x being 10.
std::vector<Line> BreakLines(const std::vector<Item>& items, float wrapWidth, float firstSize) {
    std::vector<Line> lines;
    size_t start = 0;
    size_t lastSpace = SIZE_MAX;
    float x = 0;
    float size = firstSize;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        size = it.size;
        if (it.cp == '\n') {
            lines.push_back({start, i, it.size});
            start = i + 1;
            x = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        // A space never forces a break; it may hang past the edge. Requiring i > start leaves at
        // least one character on a line, however narrow the box.
        if (wrapWidth > 0 && it.cp != ' ' && i > start && x + it.kern + it.advance > wrapWidth) {
            if (lastSpace != SIZE_MAX) {
                lines.push_back({start, lastSpace, it.size});
                start = lastSpace + 1;
                x = 0;
                // Measures again the part of the word that moves down, without kerning for its
                // first character.
                for (size_t k = start; k < i; ++k)
                    x += (k > start ? items[k].kern : 0) + items[k].advance;
                lastSpace = SIZE_MAX;
            }
            if (i > start && x + it.kern + it.advance > wrapWidth) {
                // A word wider than the box breaks between characters.
                lines.push_back({start, i, it.size});
                start = i;
                x = 0;
            }
        }
        if (it.cp == ' ') lastSpace = i;
        x += (i > start ? it.kern : 0) + it.advance;
    }
    // Added even when no items are left, so empty text or a final '\n' yields an empty line that
    // still has a height.
    lines.push_back({start, items.size(), size});
    return lines;
}

}  // namespace

TextLayout LayoutText(const std::vector<TextRun>& runs, Vec2 box, const TextStyle& style) {
    TextLayout out;
    // No runs means a zero size, and front() below needs at least one.
    if (runs.empty()) return out;
    std::vector<Item> items = Items(runs, style.bold);
    std::vector<Line> lines = BreakLines(items, style.wrapWidth, runs.front().size);

    struct Measured {
        float width, ascent, height;
    };
    // Everything is measured before anything is placed, because middle and lower alignment need
    // the total height.
    std::vector<Measured> measured;
    float total = 0, widest = 0;
    for (const Line& line : lines) {
        size_t end = line.end;
        while (end > line.begin && items[end - 1].cp == ' ') --end;  // trailing blanks do not count
        Measured m{0, 0, 0};
        for (size_t k = line.begin; k < end; ++k)
            m.width += (k > line.begin ? items[k].kern : 0) + items[k].advance;
        // The biggest size on the line sets its height; an empty line keeps the size it is in.
        auto grow = [&](float size) {
            FontMetrics fm = Fonts::Metrics(style.bold, size);
            m.ascent = std::max(m.ascent, fm.ascent);
            m.height = std::max(m.height, fm.lineHeight * style.lineSpacing);
        };
        if (line.begin == line.end) grow(line.size);
        for (size_t k = line.begin; k < line.end; ++k) grow(items[k].size);
        measured.push_back(m);
        total += m.height;
        widest = std::max(widest, m.width);
    }

    // Relies on TextAnchor's order, three columns to a row: MiddleRight is 5, so column 2 and row
    // 1.
    int column = static_cast<int>(style.alignment) % 3, row = static_cast<int>(style.alignment) / 3;
    // Goes negative when the text is taller than the box: 60 in a box of 40 starts at -10 for
    // middle and -20 for lower, running out above.
    float top = row == 0 ? 0 : row == 1 ? (box.y - total) * 0.5f : box.y - total;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Measured& m = measured[l];
        float x = column == 0 ? 0 : column == 1 ? (box.x - m.width) * 0.5f : box.x - m.width;
        // One baseline per line, set by its largest ascent, lets mixed sizes stand level.
        float baseline = top + m.ascent;
        for (size_t k = lines[l].begin; k < lines[l].end; ++k) {
            const Item& it = items[k];
            if (k > lines[l].begin) x += it.kern;
            // Spaces give no glyph but still move the pen.
            if (it.cp != ' ') out.glyphs.push_back({it.cp, {x, baseline}, it.size, it.color});
            x += it.advance;
        }
        top += m.height;
    }
    out.size = {widest, total};
    return out;
}

Vec2 MeasureText(std::string_view text, float fontSize, bool bold, float wrapWidth,
                 float lineSpacing) {
    TextStyle style;
    style.bold = bold;
    style.lineSpacing = lineSpacing;
    style.wrapWidth = wrapWidth;
    // The empty box and base colour do not matter here: they affect only the glyphs, while the
    // size comes from the measured lines.
    return LayoutText(ParseMarkup(text, Color{}, fontSize), {}, style).size;
}

}  // namespace eng
