/*
 * Draws small lists into a 160 by 90 offscreen target and checks the colours that come back, once
 * through a PNG decoded by stb_image and otherwise straight from ReadPixels. The fixture opens the
 * target before each case and hands out lists that clear to opaque blue, so a pixel that nothing
 * covered reads as blue. The last case does without the fixture, because it needs targets that
 * fail to open.
 */
#include "app/platform/OffscreenTarget.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "EngineTest.h"
#include "engine/render/PixelCanvas.h"

namespace {

using eng::Color;
using eng::DrawList;
using eng::Vec2;

struct Rgba {
    int r, g, b, a;
};

Rgba PixelOf(const eng::Image32& img, int x, int y) {
    // A pixel holds red in its lowest byte and alpha in its highest, so 0xff0000ff is opaque red.
    // Rows follow each other without padding.
    uint32_t p = img.pixels.at(static_cast<size_t>(y) * img.width + x);
    return {static_cast<int>(p & 255), static_cast<int>(p >> 8 & 255),
            static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 24)};
}

void ExpectPixel(Rgba got, Rgba want, int tolerance, const char* what) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
    EXPECT_NEAR(got.a, want.a, tolerance) << what;
}

void AddRect(DrawList& list, eng::TextureId tex, Vec2 min, Vec2 max, Color c) {
    // Corners and uvs go round in the same order, so the whole texture is stretched once over the
    // rectangle.
    const Vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.Quad(tex, corners, uvs, c);
}

class Offscreen : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so no case draws into a
        // closed target.
        ASSERT_TRUE(target.Open(error, 160, 90)) << error;
    }
    DrawList NewList() const {
        DrawList list;
        // The list takes its size from the target, so a coordinate in a test is a pixel of the
        // picture read back.
        list.width = target.width();
        list.height = target.height();
        list.clearColor = Color{0, 0, 1, 1};
        return list;
    }
    eng::Image32 Pixels() {
        eng::Image32 img;
        // ASSERT_TRUE returns without a value and would not compile in a function that returns an
        // image.
        EXPECT_TRUE(target.ReadPixels(img));
        return img;
    }
    app::OffscreenTarget target;
};

TEST_F(Offscreen, DrawsARedQuadIntoThePng) {
    DrawList list = NewList();
    AddRect(list, 0, {40, 20}, {120, 70}, Color{1, 0, 0, 1});
    target.Draw(list);
    std::string path = ::testing::TempDir() + "offscreen_red_quad.png";
    ASSERT_TRUE(target.ReadPixelsToPng(path));

    int w = 0, h = 0, channels = 0;
    // The final 4 asks for four bytes per pixel whatever the file holds, which the indexing below
    // relies on; channels receives the file's own count.
    unsigned char* png = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, 160);
    EXPECT_EQ(h, 90);
    auto at = [&](int x, int y) {
        const unsigned char* p = png + (static_cast<size_t>(y) * w + x) * 4;
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    ExpectPixel(at(80, 45), {255, 0, 0, 255}, 0, "inside the quad");
    ExpectPixel(at(10, 10), {0, 0, 255, 255}, 0, "clear colour");
    ExpectPixel(at(125, 45), {0, 0, 255, 255}, 0, "right of the quad");
    stbi_image_free(png);
    std::remove(path.c_str());
}

TEST_F(Offscreen, BlendsTintedTexturesAndUploadsChangedPixelsAgain) {
    eng::PixelCanvas canvas(8, 8, Color{1, 1, 1, 1});
    eng::TextureId tex = eng::Textures::Create(canvas.image(), "white");
    DrawList list = NewList();
    AddRect(list, tex, {0, 0}, {80, 90}, Color{0, 1, 0, 1});
    AddRect(list, tex, {80, 0}, {160, 90}, Color{1, 0, 0, 0.5f});
    target.Draw(list);
    eng::Image32 first = Pixels();
    ExpectPixel(PixelOf(first, 40, 45), {0, 255, 0, 255}, 1, "tinted green");
    // Half of red 255 over blue 255 gives about 128 of each, and the target stays opaque.
    ExpectPixel(PixelOf(first, 120, 45), {128, 0, 128, 255}, 2, "half red over blue");

    canvas.Clear(Color{1, 1, 0, 1});
    eng::Textures::Update(tex, canvas.image());
    target.Draw(list);
    // Yellow times a green tint is green again, the same as before the update, so the black canvas
    // below is what shows that new pixels arrived.
    ExpectPixel(PixelOf(Pixels(), 40, 45), {0, 255, 0, 255}, 1, "yellow tinted green");
    canvas.Clear(Color{0, 0, 0, 1});
    eng::Textures::Update(tex, canvas.image());
    target.Draw(list);
    ExpectPixel(PixelOf(Pixels(), 40, 45), {0, 0, 0, 255}, 1, "re-uploaded black");
}

TEST_F(Offscreen, SkipsBatchesWhosePictureIsGone) {
    DrawList list = NewList();
    // No texture was created under this id, so the batch must be passed over and leave the clear
    // colour.
    AddRect(list, 4242, {0, 0}, {160, 90}, Color{1, 1, 1, 1});
    target.Draw(list);
    ExpectPixel(PixelOf(Pixels(), 80, 45), {0, 0, 255, 255}, 0, "nothing drawn");
}

TEST(OffscreenTargetOpen, ReportsWhyItCannotOpen) {
    const int tooBig = app::OffscreenTarget::kMaxSide + 1;
    // Zero, negative and just over the limit, on either side. Each must leave a message, a closed
    // target and a ReadPixels that refuses.
    for (auto [w, h] : {std::pair{0, 0}, {-1, 90}, {160, 0}, {tooBig, 90}, {160, tooBig}}) {
        app::OffscreenTarget target;
        std::string error;
        EXPECT_FALSE(target.Open(error, w, h)) << w << "x" << h;
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(target.isOpen());
        eng::Image32 img;
        EXPECT_FALSE(target.ReadPixels(img));
    }
}

}  // namespace
