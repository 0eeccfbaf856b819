#include "app/platform/EdgeBleed.h"

#include <gtest/gtest.h>

namespace {

TEST(EdgeBleed, TransparentNeighboursTakeTheVisibleColourAndStayTransparent) {
    // A red texel (opaque) and a blue one (half visible) in a transparent black row.
    eng::Image32 img{5, 1, {0, 0xff0000ffu, 0, 0x80ff0000u, 0}};
    eng::Image32 out = app::BleedEdges(img);
    EXPECT_EQ(out.pixels[1], img.pixels[1]);
    EXPECT_EQ(out.pixels[3], img.pixels[3]);
    EXPECT_EQ(out.pixels[0], 0x000000ffu);  // red, alpha 0
    EXPECT_EQ(out.pixels[4], 0x00ff0000u);  // blue, alpha 0
    // Between them: weighted by how visible each is, two parts red to one part blue.
    uint32_t mid = out.pixels[2];
    EXPECT_EQ(mid >> 24, 0u);
    EXPECT_NEAR(static_cast<int>(mid & 255), 255 * 255 / (255 + 128), 1);
    EXPECT_NEAR(static_cast<int>(mid >> 16 & 255), 255 * 128 / (255 + 128), 1);
}

TEST(EdgeBleed, LeavesFullyTransparentRegionsAlone) {
    eng::Image32 img{3, 3, std::vector<uint32_t>(9, 0x00123456u)};
    EXPECT_EQ(app::BleedEdges(img).pixels, img.pixels);
}

}  // namespace
