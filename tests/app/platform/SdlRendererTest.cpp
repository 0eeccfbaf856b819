// The window's renderer lets a picture's pixels go once it holds them uploaded, and paints
// the picture again when SDL says its textures are lost. A software renderer over a
// surface stands in for the window's (no video driver needed).
#include "app/platform/SdlRenderer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "EngineTest.h"
#include "engine/render/PixelCanvas.h"

namespace {

using eng::Color;

class SdlRendererTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface_, nullptr) << SDL_GetError();
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        renderer_ = std::make_unique<app::SdlRenderer>(sdl_);
    }
    void TearDown() override {
        renderer_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        EngineTest::TearDown();
    }
    // The whole target covered by the texture; returns the red of the middle pixel.
    int DrawAndReadRed(eng::TextureId texture) {
        eng::DrawList list;
        list.width = 32;
        list.height = 16;
        list.clearColor = Color{0, 0, 1, 1};
        const eng::Vec2 corners[4] = {{0, 0}, {32, 0}, {32, 16}, {0, 16}};
        const eng::Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        list.Quad(texture, corners, uvs, Color{1, 1, 1, 1});
        renderer_->Draw(list);
        eng::Image32 out;
        EXPECT_TRUE(renderer_->ReadPixels(out));
        return out.pixels.empty() ? -1 : static_cast<int>(out.pixels[8 * 32 + 16] & 255);
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<app::SdlRenderer> renderer_;
};

TEST_F(SdlRendererTest, AnUploadedPictureHoldsNoPixelsAndIsPaintedAgainWhenTexturesAreLost) {
    int paints = 0;
    eng::SpriteRef red = eng::MakePaintedSprite(
        8, 8,
        [&paints](eng::PixelCanvas& c) {
            ++paints, c.Clear(Color{1, 0, 0, 1});
        },
        100);

    EXPECT_EQ(DrawAndReadRed(red->texture), 255);
    EXPECT_EQ(paints, 1);
    EXPECT_FALSE(eng::Textures::IsPainted(red->texture));  // its pixels went after the upload
    EXPECT_EQ(DrawAndReadRed(red->texture), 255);
    EXPECT_EQ(paints, 1);  // drawn from the texture, not painted again

    for (Uint32 lost : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SDL_Event e{};
        e.type = lost;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        const int before = paints;
        EXPECT_EQ(DrawAndReadRed(red->texture), 255) << lost;
        EXPECT_EQ(paints, before + 1) << lost;
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST_F(SdlRendererTest, APictureMadeFromPixelsKeepsThemAndAChangeIsUploadedAgain) {
    eng::PixelCanvas canvas(4, 4, Color{1, 0, 0, 1});
    eng::TextureId texture = eng::Textures::Create(canvas.image(), "pixels");
    EXPECT_EQ(DrawAndReadRed(texture), 255);
    EXPECT_TRUE(eng::Textures::IsPainted(texture));  // nothing could paint it again
    canvas.Clear(Color{0, 1, 0, 1});
    eng::Textures::Update(texture, canvas.image());
    EXPECT_EQ(DrawAndReadRed(texture), 0);
}

// A stretched picture past every edge is cut at the screen's edge (SoftwareQuadClip.h):
// the pieces must still cover every pixel.
TEST_F(SdlRendererTest, APictureStretchedPastEveryEdgeStillCoversEveryPixel) {
    eng::PixelCanvas canvas(8, 8, Color{1, 0, 0, 1});
    eng::TextureId texture = eng::Textures::Create(canvas.image(), "red");
    eng::DrawList list;
    list.width = 32;
    list.height = 16;
    list.clearColor = Color{0, 0, 1, 1};
    const eng::Vec2 corners[4] = {
        {-4.94f, -3.7f}, {39.38f, -3.7f}, {39.38f, 20.6f}, {-4.94f, 20.6f}};
    const eng::Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.Quad(texture, corners, uvs, Color{1, 1, 1, 1});
    renderer_->Draw(list);
    eng::Image32 out;
    ASSERT_TRUE(renderer_->ReadPixels(out));
    int uncovered = 0;
    for (uint32_t p : out.pixels) uncovered += (p >> 16 & 255) > 0;  // blue: the clear colour
    EXPECT_EQ(uncovered, 0);
}

}  // namespace
