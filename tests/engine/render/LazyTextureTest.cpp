/*
 * Checks that a lazy sprite's picture is painted by its callback at the first read of its pixels,
 * and that released pixels are painted again on demand. A counter captured by the painter shows
 * how often it ran, while IsPainted, PixelBytes and Version expose the texture's state without
 * calling for a paint. The last test captures the error log to see how a picture of the wrong size
 * is handled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace {

eng::Image32 Filled(int w, int h, uint32_t colour) {
    return {w, h, std::vector<uint32_t>(static_cast<size_t>(w * h), colour)};
}

TEST(LazyTexture, IsDrawnAtTheFirstReadOfItsPixelsAndOnlyThen) {
    int paints = 0;
    eng::SpriteRef s = eng::MakeLazySprite(
        4, 2, [&paints] { return ++paints, Filled(4, 2, 0xff0000ffu); }, 2, {0.5f, 0}, "lazy");
    EXPECT_EQ(s->pixelWidth, 4);  // the size is known before it is drawn
    // The height is 2 pixels at 2 pixels per unit, so 2 / 2 = 1 world unit, worked out without the
    // picture.
    EXPECT_EQ(s->worldHeight(), 1.0f);
    EXPECT_FALSE(eng::Textures::IsPainted(s->texture));
    EXPECT_EQ(paints, 0);
    uint32_t version = eng::Textures::Version(s->texture);
    const eng::Image32* image = eng::Textures::Get(s->texture);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixels, std::vector<uint32_t>(8, 0xff0000ffu));
    eng::Textures::Get(s->texture);
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(eng::Textures::IsPainted(s->texture));
    EXPECT_EQ(eng::Textures::Version(s->texture), version);  // nothing for a backend to redo
}

TEST(LazyTexture, ReleasedPixelsArePaintedAgainAtTheNextReadUnderTheSameVersion) {
    int paints = 0;
    eng::SpriteRef s = eng::MakeLazySprite(
        2, 2, [&paints] { return ++paints, Filled(2, 2, 0xff00ff00u); }, 100, {0.5f, 0.5f}, "redo");
    EXPECT_FALSE(eng::Textures::ReleasePixels(s->texture));  // nothing painted yet
    eng::Textures::Get(s->texture);
    // Taken after the first paint, so the comparison below covers the repaint alone.
    const uint32_t version = eng::Textures::Version(s->texture);
    const size_t held = eng::Textures::PixelBytes();
    ASSERT_TRUE(eng::Textures::ReleasePixels(s->texture));
    EXPECT_FALSE(eng::Textures::IsPainted(s->texture));
    // 2 x 2 pixels of 4 bytes each give back 16 bytes.
    EXPECT_EQ(eng::Textures::PixelBytes(), held - 16);
    EXPECT_EQ(eng::Textures::Get(s->texture)->pixels, std::vector<uint32_t>(4, 0xff00ff00u));
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(eng::Textures::Version(s->texture), version);

    eng::TextureId made = eng::Textures::Create(Filled(2, 2, 1u), "made");
    EXPECT_FALSE(eng::Textures::ReleasePixels(made));  // no painter to make it again
    EXPECT_EQ(eng::Textures::Get(made)->pixels.size(), 4u);
}

TEST(LazyTexture, APictureDrawnAtAnotherSizeIsReportedAndShownBlankAtItsOwn) {
    std::vector<std::string> errors;
    auto previous = eng::Debug::SetSink([&](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Error) errors.emplace_back(text);
    });
    eng::SpriteRef s = eng::MakeLazySprite(
        3, 3, [] { return Filled(2, 2, 0xffffffffu); }, 100, {0.5f, 0.5f}, "wrong");
    const eng::Image32* image = eng::Textures::Get(s->texture);
    EXPECT_EQ(image->width, 3);
    // The painter's 2 x 2 white picture is dropped whole: the 3 x 3 = 9 pixels are zero, with no
    // part of it copied in.
    EXPECT_EQ(image->pixels, std::vector<uint32_t>(9, 0u));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("wrong"), std::string::npos);
    eng::Debug::SetSink(std::move(previous));
}

}  // namespace
