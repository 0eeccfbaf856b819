// A lazy picture is drawn on its first use, once, and then reads like any other.
#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace {

TEST(LazyTexture, DrawnOnFirstUseOnly) {
    int draws = 0;
    eng::SpriteRef s = eng::MakeLazySprite(
        3, 2,
        [&draws] {
            ++draws;
            eng::Image32 img;
            img.width = 3;
            img.height = 2;
            img.pixels.assign(6, 0xff00ff00u);
            return img;
        },
        100);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(s->pixelWidth, 3);
    EXPECT_EQ(s->pixelHeight, 2);
    const eng::Image32* img = eng::Textures::Get(s->texture);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->width, 3);
    EXPECT_EQ(img->pixels[5], 0xff00ff00u);
    eng::Textures::Get(s->texture);
    EXPECT_EQ(draws, 1);
}

}  // namespace
