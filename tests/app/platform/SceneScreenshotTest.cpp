/*
 * Builds scenes from sprites painted in code, renders them through the camera into an offscreen
 * target and reads single pixels where the camera says a feature should be. The first case covers
 * mirroring, tinting, transparency and particles with a still camera, the second a camera that is
 * turned and shaking. Both also write a PNG to the temporary directory to look at. The pixel
 * checks depend on the sizes and colours painted here, so a change to a sprite can move or
 * recolour what they look for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "EngineTest.h"
#include "app/platform/OffscreenTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShaker.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using eng::Color;
using eng::Gradient;
using eng::Paint;
using eng::PixelCanvas;
using eng::Shape;
using eng::Vec2;
using eng::Vec3;

// A round green monster looking to its right: the eye tells a mirror at a glance.
eng::SpriteRef Monster() {
    PixelCanvas c(128, 128);
    c.Shadow(Shape::Ellipse({64, 112}, {44, 10}), {0, 0}, 10, Color{0, 0, 0, 0.45f});
    c.FillCircle({64, 64}, 46,
                 Paint::Radial({50, 46}, 70, Gradient(Color::RGB(0xb6f07a), Color::RGB(0x2f8f3a))));
    c.StrokeCircle({64, 64}, 46, 4, Color::RGB(0x16401c));
    c.FillEllipse({86, 54}, {13, 16}, Color{1, 1, 1, 1});
    // The pupil is 27 pixels right of the centre (64, 64) and 8 above it. At 100 pixels to the
    // unit that is the offset (0.27, 0.08) that the tests look up; canvas y grows downwards, world
    // y upwards.
    c.FillCircle({91, 56}, 7, Color::RGB(0x101018));
    c.StrokeArc({70, 82}, 16, 20, 160, 4, Color::RGB(0x16401c));
    return eng::MakeSprite(c.Take(), 100);
}

eng::SpriteRef Star() {
    PixelCanvas c(96, 96);
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, alternating between the radii 44 and 18, make five spikes.
        // Starting at -90 degrees puts the first one at the top, at (48, 6), where the gradient
        // below begins.
        float r = i % 2 ? 18 : 44, a = (i * 36 - 90) * eng::kDeg2Rad;
        pts.push_back({48 + r * std::cos(a), 50 + r * std::sin(a)});
    }
    c.Glow(Shape::Polygon(pts), 8, Color{1, 0.9f, 0.4f, 0.6f});
    c.FillPolygon(pts, Paint::Linear({48, 6}, {48, 94},
                                     Gradient(Color::RGB(0xfff27a), Color::RGB(0xf08a00))));
    return eng::MakeSprite(c.Take(), 100);
}

eng::SpriteRef Floor() {
    PixelCanvas c(512, 512);
    c.FillCircle({256, 256}, 250,
                 Paint::Radial({256, 256}, 250,
                               Gradient({{0, Color::RGB(0x6b7288)},
                                         {0.85f, Color::RGB(0x4a5066)},
                                         {1, Color::RGB(0x30344a)}})));
    c.StrokeCircle({256, 256}, 246, 6, Color::RGB(0xc9d1e8));
    // At 64 pixels to the unit the disc's radius of 250 pixels is about 3.9 units, so a point 6
    // units from its centre shows the background.
    return eng::MakeSprite(c.Take(), 64);
}

eng::SpriteRef Capsule() {
    PixelCanvas c(160, 40);
    c.StrokeLine({20, 20}, {140, 20}, 28, Color::RGB(0xd04060));
    c.StrokeLine({26, 14}, {134, 14}, 5, Color{1, 1, 1, 0.5f});
    return eng::MakeSprite(c.Take(), 100);
}

class SceneScreenshot : public testing_support::EngineTest {
  protected:
    eng::SpriteRenderer* Place(eng::SpriteRef sprite, Vec3 at, int order = 0) {
        auto* go = scene().Create(sprite->name);
        go->transform()->SetPosition(at);
        auto* sr = go->AddComponent<eng::SpriteRenderer>();
        // The sprite is moved away here, so its name has to be read before this line.
        sr->sprite = std::move(sprite);
        sr->sortingOrder = order;
        return sr;
    }
};

uint32_t PixelAt(const eng::Image32& img, Vec2 p) {
    // Fractions are cut off, so (640.7, 360.2) reads pixel (640, 360). The point must lie inside
    // the picture: an x past the right edge would land in the next row.
    return img.pixels.at(static_cast<size_t>(p.y) * img.width + static_cast<size_t>(p.x));
}
int Channel(uint32_t p, int i) {
    // Channel 0 is red, 1 green, 2 blue and 3 alpha.
    return static_cast<int>(p >> (8 * i) & 255);
}
int Brightness(uint32_t p) {
    // The sum runs from 0 to 765. The pupil's 0x101018 gives 16 + 16 + 24 = 56, under the tests'
    // limit of 80, while the green body stays above 200 even when tinted.
    return Channel(p, 0) + Channel(p, 1) + Channel(p, 2);
}

TEST_F(SceneScreenshot, ProceduralSpritesMirroredAndTinted) {
    auto* cam = scene().Create("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>()->backgroundColor = Color::RGB(0x141826);

    // The low sorting order keeps the floor behind the sprites, which share its depth.
    Place(Floor(), {0, 0, 0}, -10);
    eng::SpriteRef monster = Monster();
    auto* right = Place(monster, {-3, 0.5f, 0});
    auto* mirrored = Place(monster, {0, 0.5f, 0});
    // A half turn about the y axis shows the sprite from behind and mirrors it. The tinted monster
    // gets there by flipX instead, and both must put the pupil on the left.
    mirrored->transform()->SetEulerAngles({0, 180, 0});
    auto* tinted = Place(monster, {3, 0.5f, 0});
    tinted->flipX = true;
    tinted->color = Color{1, 0.4f, 0.4f, 1};
    auto* ghost = Place(monster, {-5.5f, -3, 0}, 2);
    ghost->color = Color{0.6f, 0.8f, 1, 0.5f};
    ghost->transform()->SetLocalScale({1.5f, 1.5f, 1});
    Place(Star(), {5.5f, 3, 0})->transform()->SetEulerAngles({0, 0, 15});
    Place(Capsule(), {0, -2.5f, 0})->transform()->SetEulerAngles({0, 0, -25});

    auto* sparks = scene().Create("Sparks");
    sparks->transform()->SetPosition({-5, 3, 0});
    auto* ps = sparks->AddComponent<eng::ParticleSystem>();
    ps->rateOverTime = 40;
    ps->startColor = Color::RGB(0xffb040);
    ps->colorOverLifetime = Gradient(Color{1, 1, 1, 1}, Color{1, 1, 1, 0});
    ps->sizeOverLifetime = {1, 0.3f};
    ps->velocityOverLifetimeX = 1.5f;
    ps->sortingOrder = 5;
    // The scene runs for a while before it is drawn, so that the emitter has time to give off
    // sparks.
    Step(40);

    app::OffscreenTarget target;
    std::string error;
    ASSERT_TRUE(target.Open(error)) << error;
    eng::DrawList list;
    eng::RenderWorld(list);
    target.Draw(list);
    std::string path = ::testing::TempDir() + "ringout_render_scene.png";
    ASSERT_TRUE(target.ReadPixelsToPng(path));
    std::printf("scene written to %s\n", path.c_str());

    eng::Image32 img;
    ASSERT_TRUE(target.ReadPixels(img));
    auto* camera = eng::Camera::main;
    // Screen points are used directly as pixel indices, so this has to match the size that Open
    // gives the target by default.
    Vec2 viewport{1280, 720};
    // The pupil sits right of centre (0.27 units); mirrored ones show it on the left.
    auto pupil = [&](const eng::SpriteRenderer* sr, float side) {
        Vec3 p = sr->transform()->position() + Vec3{side * 0.27f, 0.08f, 0};
        return PixelAt(img, camera->WorldToScreenPoint(p, viewport));
    };
    // Each monster is read twice, where its pupil should be and at the mirrored spot where it
    // should not. A sprite drawn the wrong way round fails both checks.
    for (auto [sr, side] : {std::pair{right, 1.0f}, {mirrored, -1.0f}, {tinted, -1.0f}}) {
        EXPECT_LT(Brightness(pupil(sr, side)), 80) << sr->transform()->position().x;
        EXPECT_GT(Brightness(pupil(sr, -side)), 200) << sr->transform()->position().x;
    }
    // Tinted red: the green body loses most of its green, keeps its red (against the
    // untinted mirror, whose highlight sits on the same side).
    Vec2 body =
        camera->WorldToScreenPoint(tinted->transform()->position() + Vec3{0, -0.2f, 0}, viewport);
    Vec2 plainBody =
        camera->WorldToScreenPoint(mirrored->transform()->position() + Vec3{0, -0.2f, 0}, viewport);
    uint32_t t = PixelAt(img, body), p = PixelAt(img, plainBody);
    EXPECT_NEAR(Channel(t, 0), Channel(p, 0), 2);
    // The tint multiplies each channel: with 0.4 a green of 200 comes out as 80, while red is
    // multiplied by 1 and stays.
    EXPECT_NEAR(Channel(t, 1), Channel(p, 1) * 0.4f, 3);
    EXPECT_NEAR(Channel(t, 2), Channel(p, 2) * 0.4f, 3);
}

// A turned view is where SDL's software renderer crashed; the picture must still put
// everything where the camera says.
TEST_F(SceneScreenshot, RotatedShakingCameraDrawsWhereTheCameraLooks) {
    auto* cam = scene().Create("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->transform()->SetEulerAngles({0, 0, 25});
    cam->AddComponent<eng::Camera>()->backgroundColor = Color::RGB(0x141826);
    auto* shaker = cam->AddComponent<eng::CameraShaker>();
    Place(Floor(), {0, 0, 0}, -10);
    auto* monster = Place(Monster(), {2, 1, 0});
    shaker->ShakeOnce(6, 8, 0, 3);
    Step(20);
    // The shake must still be running when the picture is taken. Without this and the two checks
    // below, the case could pass on a view that is merely turned by 25 degrees.
    ASSERT_EQ(shaker->activeShakes(), 1u);
    const float turn = cam->transform()->localEulerAngles().z;
    ASSERT_GT(std::fabs(turn - 25), 0.1f) << "the shake turns the view";
    const Vec3 moved = cam->transform()->position();
    ASSERT_GT(std::hypot(moved.x, moved.y), 0.01f) << "the shake moves the view";

    app::OffscreenTarget target;
    std::string error;
    ASSERT_TRUE(target.Open(error)) << error;
    eng::DrawList list;
    eng::RenderWorld(list);
    target.Draw(list);
    eng::Image32 img;
    ASSERT_TRUE(target.ReadPixels(img));
    std::string path = ::testing::TempDir() + "ringout_render_shaken.png";
    ASSERT_TRUE(target.ReadPixelsToPng(path));
    std::printf("turned by %.2f degrees, written to %s\n", turn, path.c_str());

    auto screen = [&](Vec3 world) {
        // Nothing steps the scene between drawing and this lookup, so the camera still has the
        // shaken position and angle that it was drawn with.
        return PixelAt(img, eng::Camera::main->WorldToScreenPoint(world, {1280, 720}));
    };
    // Only the camera is turned, not the monster, so the pupil keeps its plain world offset.
    const Vec3 eye = monster->transform()->position() + Vec3{0.27f, 0.08f, 0};
    EXPECT_LT(Brightness(screen(eye)), 80) << "the pupil";
    EXPECT_GT(Brightness(screen(eye - Vec3{0.54f, 0, 0})), 200) << "the white across from it";
    // The floor's gradient starts at 0x6b7288 in the middle, hence a red of 0x6b.
    EXPECT_NEAR(Channel(screen({0, 0, 0}), 0), 0x6b, 6) << "the middle of the floor";
    // The background 0x141826 reads as 0xff261814 because red sits in the lowest byte and alpha in
    // the highest.
    EXPECT_EQ(screen({-6, 0, 0}), 0xff261814u) << "the background beyond the floor";
}

}  // namespace
