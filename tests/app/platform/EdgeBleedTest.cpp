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

TEST(EdgeBleed, ReachesTheRowsNextToAVisibleTexelAndNoFarther) {
    // One opaque green texel in the middle of a 3 x 5 transparent white picture.
    eng::Image32 img{3, 5, std::vector<uint32_t>(15, 0x00ffffffu)};
    img.pixels[7] = 0xff00ff00u;
    eng::Image32 out = app::BleedEdges(img);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x) {
            uint32_t expected = y == 0 || y == 4 ? 0x00ffffffu : 0x0000ff00u;
            if (y == 2 && x == 1) expected = 0xff00ff00u;
            EXPECT_EQ(out.pixels[static_cast<size_t>(y) * 3 + x], expected) << x << "," << y;
        }
}

TEST(EdgeBleed, OneColourMeansNothingToBleed) {
    // A font atlas page: white of every alpha; one other colour anywhere needs bleeding.
    eng::Image32 img{4, 1, {0x00ffffffu, 0xffffffffu, 0x80ffffffu, 0x00ffffffu}};
    EXPECT_TRUE(app::OneColour(img));
    EXPECT_EQ(app::BleedEdges(img).pixels, img.pixels);
    img.pixels[3] = 0x00fffffeu;
    EXPECT_FALSE(app::OneColour(img));
}

}  // namespace
