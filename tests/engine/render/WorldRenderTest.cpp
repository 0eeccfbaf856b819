/*
 * Renders small scenes into a DrawList and checks the vertices, batch order and clear colour,
 * along with the camera's own mapping. The fixture puts a camera at the origin looking at sprites
 * on z = 0; Render collects the list and Corners takes the screen positions out of it. Screen
 * positions are pixels with y down: the world origin lands on (640, 360), and a unit is 72 pixels
 * unless a test changes the camera or viewport.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using eng::Camera;
using eng::DrawList;
using eng::Quat;
using eng::SpriteRenderer;
using eng::Vec2;
using eng::Vec3;

// 100 x 50 texture pixels at 100 per unit: a 1 x 0.5 world-unit sprite.
eng::SpriteRef WideSprite(Vec2 pivot = {0.5f, 0.5f}) {
    eng::Image32 img{100, 50, std::vector<uint32_t>(100 * 50, 0xffffffffu)};
    return eng::MakeSprite(std::move(img), 100, pivot);
}

class WorldRender : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        cameraObject = scene().Create("Main Camera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
    }
    SpriteRenderer* AddSprite(Vec3 at, eng::SpriteRef sprite, int order = 0) {
        auto* go = scene().Create("Sprite");
        go->transform()->SetPosition(at);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = std::move(sprite);
        sr->sortingOrder = order;
        return sr;
    }
    static DrawList Render() {
        DrawList list;  // 1280 x 720: orthographic size 5 gives 72 pixels per unit
        eng::RenderWorld(list);
        return list;
    }
    // Keeps the vertex order of the batch. Asking for a batch that is not there throws through
    // at(), which fails the test instead of reading past the end.
    static std::vector<Vec2> Corners(const DrawList& list, size_t batch = 0) {
        std::vector<Vec2> out;
        for (const eng::Vertex& v : list.batches.at(batch).vertices) out.push_back({v.x, v.y});
        return out;
    }
    eng::GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
};

// The size check returns from this helper only: it keeps the loop from indexing a shorter list,
// while the calling test goes on.
void ExpectCorners(const std::vector<Vec2>& got, const std::vector<Vec2>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-3) << what << " corner " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-3) << what << " corner " << i;
    }
}

TEST_F(WorldRender, PlacesASpriteThroughTheCamera) {
    // The centre (1, 2) lands on (640 + 72, 360 - 144) = (712, 216). The sprite is 72 x 36 pixels,
    // so its corners lie 36 to the side and 18 up or down: x 676 to 748, y 198 to 234.
    auto* sr = AddSprite({1, 2, 0}, WideSprite());
    sr->color = eng::Color{1, 0, 0, 0.5f};
    DrawList list = Render();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].texture, sr->sprite->texture);
    // Top-left, top-right, bottom-right, bottom-left; world y up is pixel y down.
    ExpectCorners(Corners(list),
                  {{640 + 36, 360 - 162},
                   {640 + 108, 360 - 162},
                   {640 + 108, 360 - 126},
                   {640 + 36, 360 - 126}},
                  "centred");
    const eng::Vertex& v = list.batches[0].vertices[0];
    EXPECT_EQ(v.r, 255);
    EXPECT_EQ(v.g, 0);
    // Half of 255 is 127.5, rounded up.
    EXPECT_EQ(v.a, 128);
    EXPECT_EQ(v.u, 0);
    EXPECT_EQ(v.v, 0);
    EXPECT_EQ(list.batches[0].vertices[2].u, 1);
    EXPECT_EQ(list.batches[0].vertices[2].v, 1);
    // Two triangles sharing the diagonal from top left to bottom right.
    EXPECT_EQ(list.batches[0].indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(list.clearColor, camera->backgroundColor);
}

TEST_F(WorldRender, MirrorsByFlipsAndByHalfTurns) {
    // Pivot at the bottom left, so a mirror shows up as the quad moving across the pivot.
    struct Case {
        const char* name;
        bool flipX, flipY;
        Vec3 euler;
        // The order follows the texture, not the screen: under flipX the first two corners are
        // still the texture's top left and top right, though the second now lies to the left.
        std::vector<Vec2> corners;  // of the quad's TL, TR, BR, BL texture corners
    };
    const Vec2 p{640, 360};  // the pivot on screen
    // A flip and the matching half turn give the same corners, and the last case does both about
    // one axis, which brings the plain quad back.
    const std::vector<Case> cases = {
        {"plain", false, false, {}, {p + Vec2{0, -36}, p + Vec2{72, -36}, p + Vec2{72, 0}, p}},
        {"flipX", true, false, {}, {p + Vec2{0, -36}, p + Vec2{-72, -36}, p + Vec2{-72, 0}, p}},
        {"turned 180 about y",
         false,
         false,
         {0, 180, 0},
         {p + Vec2{0, -36}, p + Vec2{-72, -36}, p + Vec2{-72, 0}, p}},
        {"flipY", false, true, {}, {p + Vec2{0, 36}, p + Vec2{72, 36}, p + Vec2{72, 0}, p}},
        {"turned 180 about x",
         false,
         false,
         {180, 0, 0},
         {p + Vec2{0, 36}, p + Vec2{72, 36}, p + Vec2{72, 0}, p}},
        {"turned 90 about z",
         false,
         false,
         {0, 0, 90},
         {p + Vec2{-36, 0}, p + Vec2{-36, -72}, p + Vec2{0, -72}, p}},
        {"flipX and turned 180 about y",
         true,
         false,
         {0, 180, 0},
         {p + Vec2{0, -36}, p + Vec2{72, -36}, p + Vec2{72, 0}, p}},
    };
    auto* sr = AddSprite({}, WideSprite({0, 0}));
    for (const Case& c : cases) {
        // One renderer serves all cases, so both flips and the angles are set each time; a value
        // left out would carry over from the case before.
        sr->flipX = c.flipX;
        sr->flipY = c.flipY;
        sr->transform()->SetEulerAngles(c.euler);
        ExpectCorners(Corners(Render()), c.corners, c.name);
    }
}

TEST_F(WorldRender, ScaleAndParentsComeFromTheWorldMatrix) {
    auto* parent = scene().Create("Parent");
    parent->transform()->SetPosition({2, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* sr = AddSprite({}, WideSprite({0, 0}));
    // Passing false keeps the child's local scale of 1, so the parent's 2 takes effect on it.
    sr->transform()->SetParent(parent->transform(), false);
    sr->transform()->SetLocalPosition({0.5f, 0, 0});
    // The parent's scale also stretches the offset: 2 + 0.5 x 2 = 3 units to the right. The quad
    // doubles from 72 x 36 to 144 x 72 pixels.
    Vec2 p{640 + 3 * 72, 360};
    ExpectCorners(Corners(Render()), {p + Vec2{0, -72}, p + Vec2{144, -72}, p + Vec2{144, 0}, p},
                  "scaled child");
}

TEST_F(WorldRender, CameraMapsWorldAndScreenBothWays) {
    cameraObject->transform()->SetPosition({3, -1, -10});
    camera->orthographicSize = 6;
    const Vec2 viewport{1000, 600};  // 50 pixels per unit
    EXPECT_NEAR(camera->WorldToScreenPoint({3, -1, 0}, viewport).x, 500, 1e-3);
    // One unit right of the camera and two above: 500 + 50 and 300 - 2 x 50.
    Vec2 s = camera->WorldToScreenPoint({4, 1, 0}, viewport);
    EXPECT_NEAR(s.x, 550, 1e-3);
    EXPECT_NEAR(s.y, 200, 1e-3);
    cameraObject->transform()->SetEulerAngles({0, 0, 90});
    // A camera turned 90° left sees the world turned 90° right.
    s = camera->WorldToScreenPoint({4, -1, 0}, viewport);
    // The point one unit to the right now appears one unit below the middle: 300 + 50.
    EXPECT_NEAR(s.x, 500, 1e-3);
    EXPECT_NEAR(s.y, 350, 1e-3);
    // The camera is still moved and turned here, so the round trip goes through the whole mapping.
    // Screen points come back on the plane z = 0, not at the camera's depth.
    for (Vec2 screen : {Vec2{0, 0}, Vec2{123, 456}, Vec2{1000, 600}}) {
        Vec3 w = camera->ScreenToWorldPoint(screen, viewport);
        EXPECT_NEAR(w.z, 0, 1e-4);
        Vec2 back = camera->WorldToScreenPoint(w, viewport);
        EXPECT_NEAR(back.x, screen.x, 1e-2);
        EXPECT_NEAR(back.y, screen.y, 1e-2);
    }
}

TEST_F(WorldRender, DrawsBySortingOrderThenCreationAcrossBothScenes) {
    auto* back = AddSprite({}, WideSprite(), -1);
    auto* frontA = AddSprite({}, WideSprite(), 5);
    auto* midA = AddSprite({}, WideSprite(), 0);
    auto* kept = AddSprite({}, WideSprite(), 0);
    // Moves the sprite to the scene that outlives loads; it must still be drawn in its place by
    // creation, between midA and the particles.
    eng::DontDestroyOnLoad(kept->gameObject());
    auto* particlesGo = scene().Create("Sparks");
    auto* particles = particlesGo->AddComponent<eng::ParticleSystem>();
    particles->sortingOrder = 0;
    // Emitted by hand, so there is a particle to draw without stepping a frame.
    particles->Emit(1);
    auto* midB = AddSprite({}, WideSprite(), 0);
    auto* hidden = AddSprite({}, WideSprite(), 0);
    hidden->gameObject()->SetActive(false);
    auto* disabled = AddSprite({}, WideSprite(), 0);
    disabled->SetEnabled(false);

    DrawList list = Render();
    std::vector<eng::TextureId> order;
    // Each WideSprite call makes its own texture, so a batch's texture tells which sprite it came
    // from.
    for (const auto& b : list.batches) order.push_back(b.texture);
    // Eight renderers less the inactive and the disabled one. frontA was made second, but its
    // order of 5 puts it last.
    ASSERT_EQ(order.size(), 6u);
    EXPECT_EQ(order[0], back->sprite->texture);
    EXPECT_EQ(order[1], midA->sprite->texture);
    EXPECT_EQ(order[2], kept->sprite->texture);
    EXPECT_NE(order[3], 0u);  // the particle's soft dot
    EXPECT_EQ(order[4], midB->sprite->texture);
    EXPECT_EQ(order[5], frontA->sprite->texture);
}

TEST_F(WorldRender, LeavesOutSpritesOffScreenAndDrawsNothingWithoutACamera) {
    // Half the view is 640 / 72, about 8.9 units wide, so x = 20 is well outside.
    AddSprite({20, 0, 0}, WideSprite());
    AddSprite({0, 0, 0}, WideSprite());
    EXPECT_EQ(Render().batches.size(), 1u);
    cameraObject->SetActive(false);
    DrawList none = Render();
    EXPECT_TRUE(none.batches.empty());
    // With no camera to give a background, the clear colour falls back to opaque black.
    EXPECT_EQ(none.clearColor, (eng::Color{0, 0, 0, 1}));
}

TEST_F(WorldRender, MainIsTheFirstEnabledCamera) {
    auto* second = scene().Create("Second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main, camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main, second);
    // Switching the camera on again puts it behind the second one: what counts is who has been
    // enabled longest, not who was created first.
    camera->SetEnabled(true);
    EXPECT_EQ(Camera::main, second);
    eng::Destroy(second->gameObject());
    // The destroyed camera is gone after this step, and main passes to the one still enabled.
    Step();
    EXPECT_EQ(Camera::main, camera);
    eng::ProgramState::Reset();
    EXPECT_EQ(Camera::main, nullptr);
}

}  // namespace
