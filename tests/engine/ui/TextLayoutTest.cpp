#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

using namespace eng;

namespace {

TextLayout Lay(const std::string& text, float size, Vec2 box, TextAnchor a = TextAnchor::UpperLeft,
               float wrap = 0) {
    TextStyle style;
    style.alignment = a;
    style.wrapWidth = wrap;
    return LayoutText(ParseMarkup(text, Color{}, size), box, style);
}

// The text of each line, rebuilt from the glyphs' baselines (spaces are not glyphs).
std::vector<std::string> Lines(const TextLayout& l) {
    std::map<float, std::string> byBaseline;
    for (const LaidGlyph& g : l.glyphs) byBaseline[g.pen.y] += static_cast<char>(g.codepoint);
    std::vector<std::string> out;
    for (auto& [y, s] : byBaseline) out.push_back(s);
    return out;
}

TEST(TextLayout, SizeScalesWithTheFontAndLinesStack) {
    Vec2 small = MeasureText("HELLO", 20), big = MeasureText("HELLO", 40);
    EXPECT_GT(small.x, 40);
    EXPECT_NEAR(big.x, 2 * small.x, 1e-3f);
    FontMetrics m = Fonts::Metrics(false, 20);
    EXPECT_NEAR(small.y, m.lineHeight, 1e-4f);
    EXPECT_NEAR(MeasureText("HELLO\nWORLD", 20).y, 2 * m.lineHeight, 1e-4f);
    EXPECT_NEAR(MeasureText("HELLO\n\n", 20).y, 3 * m.lineHeight, 1e-4f);  // empty lines count
    EXPECT_NEAR(MeasureText("A", 20, false, 0, 1.5f).y, 1.5f * m.lineHeight, 1e-4f);
    EXPECT_EQ(MeasureText("", 20), (Vec2{0, 0}));
    EXPECT_GT(MeasureText("HELLO", 20, true).x, small.x);  // bold is wider
    // Markup takes no room; a bigger run makes its line taller.
    EXPECT_NEAR(MeasureText("<color=#FF0000>HELLO</color>", 20).x, small.x, 1e-4f);
    FontMetrics m40 = Fonts::Metrics(false, 40);
    EXPECT_NEAR(MeasureText("A\n<size=40>B", 20).y, m.lineHeight + m40.lineHeight, 1e-4f);
}

TEST(TextLayout, WrapsAtWordsAndSplitsOnlyWordsWiderThanTheBox) {
    float two = MeasureText("aaa bbb", 20).x;
    TextLayout l = Lay("aaa bbb ccc ddd", 20, {two + 1, 100}, TextAnchor::UpperLeft, two + 1);
    EXPECT_EQ(Lines(l), (std::vector<std::string>{"aaabbb", "cccddd"}));
    EXPECT_NEAR(l.size.x, two, 1e-3f);

    float three = MeasureText("WWW", 20).x;
    TextLayout w = Lay("WWWWWWWWWW", 20, {three + 0.5f, 100}, TextAnchor::UpperLeft, three + 0.5f);
    EXPECT_EQ(Lines(w), (std::vector<std::string>{"WWW", "WWW", "WWW", "W"}));
    // A long word after a short one goes to its own lines, and the short one stays whole.
    TextLayout mix = Lay("ab WWWWWW", 20, {three + 0.5f, 100}, TextAnchor::UpperLeft, three + 0.5f);
    EXPECT_EQ(Lines(mix), (std::vector<std::string>{"ab", "WWW", "WWW"}));
    for (const LaidGlyph& g : mix.glyphs) EXPECT_LE(g.pen.x, three + 0.5f);
}

TEST(TextLayout, NineWayAlignmentInsideTheBox) {
    const Vec2 box{400, 200};
    Vec2 size = MeasureText("Hi", 20);
    float ascent = Fonts::Metrics(false, 20).ascent;
    for (int a = 0; a < 9; ++a) {
        TextLayout l = Lay("Hi", 20, box, static_cast<TextAnchor>(a));
        ASSERT_EQ(l.glyphs.size(), 2u);
        float x[3] = {0, (box.x - size.x) / 2, box.x - size.x};
        float top[3] = {0, (box.y - size.y) / 2, box.y - size.y};
        EXPECT_NEAR(l.glyphs[0].pen.x, x[a % 3], 1e-3f) << a;
        EXPECT_NEAR(l.glyphs[0].pen.y, top[a / 3] + ascent, 1e-3f) << a;
    }
    // Trailing blanks do not push right-aligned text left; each line aligns on its own.
    TextLayout r = Lay("Hi   \nHi", 20, box, TextAnchor::UpperRight);
    EXPECT_NEAR(r.glyphs[0].pen.x, r.glyphs[2].pen.x, 1e-3f);
    // Text taller than its box runs past the bottom when upper-aligned, past both when centred.
    TextLayout tall = Lay("a\nb\nc\nd\ne\nf\ng\nh\ni\nj", 40, {100, 60}, TextAnchor::MiddleLeft);
    EXPECT_LT(tall.glyphs.front().pen.y, 0);
    EXPECT_GT(tall.glyphs.back().pen.y, 60);
}

}  // namespace
