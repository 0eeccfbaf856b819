/*
 * Checks how ParseMarkup cuts marked-up text into runs, each with its own text, colour and size.
 * The tests pass in a base colour and size, which untagged text takes, and compare the result with
 * runs written out by hand. They cover nested tags, tags that fail to parse and come back as
 * literal text, and tag alpha under a half-transparent base colour.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/TextMarkup.h"

namespace eng {
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of TextRun;
// failed comparisons then print readable runs instead of raw bytes.
void PrintTo(const TextRun& r, std::ostream* os) {
    *os << "{\"" << r.text << "\" rgba(" << r.color.r << "," << r.color.g << "," << r.color.b << ","
        << r.color.a << ") size " << r.size << "}";
}
}  // namespace eng

using namespace eng;

namespace {

const Color white{1, 1, 1, 1};
const Color red{1, 0, 0, 1};
const Color blue{0, 0, 1, 1};
// The blue part is 4 / 255 to match the 04 in the #00FF04 tags below.
const Color green{0, 1, 4 / 255.0f, 1};

struct Case {
    const char* text;
    std::vector<TextRun> runs;
};

TEST(Markup, ColourSizeNestingAndBreaks) {
    const Case cases[] = {
        {"plain", {{"plain", white, 30}}},
        {"", {}},
        {"a<color=#FF0000>b</color>c", {{"a", white, 30}, {"b", red, 30}, {"c", white, 30}}},
        {"\n<color=#00FF04>[C]</color> Push force +15%",
         {{"\n", white, 30}, {"[C]", green, 30}, {" Push force +15%", white, 30}}},
        {"<color=#00ff0480>x", {{"x", Color{0, 1, 4 / 255.0f, 0x80 / 255.0f}, 30}}},
        // An unclosed size lasts to the end.
        {"LANCE\n<size=20>SHORT-RANGE. ALLROUNDER.",
         {{"LANCE\n", white, 30}, {"SHORT-RANGE. ALLROUNDER.", white, 20}}},
        {"<color=#FF0000>r<size=10>s<color=#0000FF>b</color>s</size>r</color>w",
         {{"r", red, 30},
          {"s", red, 10},
          {"b", blue, 10},
          {"s", red, 10},
          {"r", red, 30},
          {"w", white, 30}}},
        // Tags that only change nothing merge their neighbours.
        {"a<size=30>b</size>c", {{"abc", white, 30}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseMarkup(c.text, white, 30), c.runs) << c.text;
}

// The whole string must come back as one run in the base style: the text around a bad tag may not
// be split off from it.
TEST(Markup, BadTagsStayAsText) {
    const char* cases[] = {
        "<color=red>x", "<color=#GG0000>x", "<color=#FF00>x", "<size=>x", "<size=-3>x",
        "<size=0>x",    "</color>x",        "</size>x",       "<b>x</b>", "a<b",
        "1 < 2 > 0",    "<color=#FF0000",
    };
    for (const char* text : cases)
        EXPECT_EQ(ParseMarkup(text, white, 30), (std::vector<TextRun>{{text, white, 30}})) << text;
    // A stray '<' before a real tag does not swallow it.
    EXPECT_EQ(ParseMarkup("a<<size=5>b", white, 30),
              (std::vector<TextRun>{{"a<", white, 30}, {"b", white, 5}}));
    // A closing tag beyond the ones open is text; the open one still closes.
    EXPECT_EQ(ParseMarkup("<color=#FF0000>a</color></color>", white, 30),
              (std::vector<TextRun>{{"a", red, 30}, {"</color>", white, 30}}));
}

TEST(Markup, TagColoursFadeWithTheText) {
    Color half{1, 1, 1, 0.5f};
    auto runs = ParseMarkup("a<color=#FF000080>b", half, 12);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, half);
    // Tag alpha multiplies the base alpha: 0x80 / 255 is about 0.502, and half of that is about
    // 0.251.
    EXPECT_FLOAT_EQ(runs[1].color.a, 0.5f * 0x80 / 255.0f);
    EXPECT_EQ(runs[1].color.r, 1.0f);
}

}  // namespace
