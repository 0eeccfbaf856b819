// The embedded fonts are cut down to what the game can show: every printable ASCII and
// Latin-1 character, the usual punctuation and arrows, in both weights, and kerning kept.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/ui/Font.h"

namespace {

TEST(FontCoverage, BothWeightsDrawEveryCharacterTheGameCanShow) {
    struct Range {
        uint32_t first, last;
    } ranges[] = {{0x21, 0x7e},  // printable ASCII (the space has no outline)
                  {0xa1, 0xff},  // Latin-1
                  {0x2013, 0x2014}, {0x2018, 0x201d}, {0x2022, 0x2022}, {0x2026, 0x2026},
                  {0x20ac, 0x20ac}, {0x2122, 0x2122}, {0x2190, 0x2193}};
    for (bool bold : {false, true}) {
        for (const Range& r : ranges)
            for (uint32_t cp = r.first; cp <= r.last; ++cp)
                EXPECT_TRUE(eng::Fonts::HasGlyph(bold, cp)) << std::hex << cp << " bold " << bold;
        EXPECT_GT(eng::Fonts::Advance(bold, ' ', 10), 0);
        EXPECT_LT(eng::Fonts::Kerning(bold, 'A', 'V', 100), 0);  // the pair kerning survived
    }
    EXPECT_FALSE(eng::Fonts::HasGlyph(false, 0x4e00));  // a CJK ideograph: cut out
}

}  // namespace
