#include <cmath>

#include "UITest.h"
#include "engine/render/Camera.h"

using namespace eng;

namespace {

class RectLayoutTest : public testing_support::UITest {};

// Compares with a tolerance, as the layout arithmetic is done in floats; the text tells which case
// failed.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

TEST_F(RectLayoutTest, AnchorsAndPivotsAtTwoScreenShapes) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, pos;
        // A function instead of a fixed rectangle, because anchors away from the left edge move or
        // stretch with the canvas width.
        Rect (*want)(float w);  // canvas width -> expected canvas rectangle
    };
    const Case cases[] = {
        {"centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         [](float w) {
             // The middle of a 720 high canvas is 360, less half the height of 50 gives 335.
             return Rect{w / 2 - 50, 335, 100, 50};
         }},
        {"bottom left",
         {0, 0},
         {0, 0},
         {0, 0},
         {200, 100},
         {10, 20},
         [](float) {
             // The pivot is the box's bottom left corner, 20 above the canvas bottom: its lower
             // edge is at 720 - 20 = 700 and its top at 600.
             return Rect{10, 600, 200, 100};
         }},
        {"top right",
         {1, 1},
         {1, 1},
         {1, 1},
         {150, 80},
         {-10, -10},
         [](float w) {
             // The right edge stays 10 inside the canvas, so the left one is at w - 10 - 150.
             return Rect{w - 160, 10, 150, 80};
         }},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-40, -20},
         {0, 0},
         [](float w) {
             // With the anchors apart, sizeDelta is added to the anchored span: -40 leaves a
             // margin of 20 on either side, and -20 leaves 10 above and below.
             return Rect{20, 10, w - 40, 700};
         }},
        {"bottom band",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 100},
         {0, 0},
         [](float w) {
             // Stretched in x but not in y: the width adds 0 to the span, while the height is the
             // plain 100 standing on the bottom edge.
             return Rect{0, 620, w, 100};
         }},
        {"pivot bottom right",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {1, 0},
         {100, 100},
         {0, 0},
         [](float w) {
             // The box's bottom right corner sits on the canvas centre, so the box extends left
             // and up from there.
             return Rect{w / 2 - 100, 260, 100, 100};
         }},
    };
    // 16:9 and a 20:9 phone: the height always maps to 720, the width follows.
    const std::pair<int, int> screens[] = {{1280, 720}, {2400, 1080}};
    // The canvas width is the screen width * 720 / height: 2400 * 720 / 1080 = 1600.
    const float widths[] = {1280, 1600};
    for (size_t s = 0; s < 2; ++s) {
        Canvas::SetScreenSize(screens[s].first, screens[s].second);
        EXPECT_FLOAT_EQ(Canvas::canvasSize().x, widths[s]);
        for (const Case& c : cases) {
            GameObject* go = Element(c.name, {}, c.sizeDelta, c.pos, nullptr, c.pivot);
            auto* rt = go->GetComponent<RectTransform>();
            rt->anchorMin = c.anchorMin;
            rt->anchorMax = c.anchorMax;
            Rect want = c.want(widths[s]);
            ExpectRect(rt->CanvasRect(), want,
                       std::string(c.name) + " at width " + std::to_string(widths[s]));
            EXPECT_NEAR(rt->rect().width, want.width, 1e-3f);
            EXPECT_TRUE(rt->Contains(want.center())) << c.name;
            // One unit up and left of the top left corner has to be outside already.
            EXPECT_FALSE(rt->Contains(want.min() - Vec2{1, 1})) << c.name;
        }
    }
}

TEST_F(RectLayoutTest, ChildrenLayOutInsideTheirParentAndPlainObjectsFillIt) {
    GameObject* panel =
        Element("panel", {0, 1}, {400, 300}, {0, 0}, nullptr, {0, 1});  // top left corner
    panel->GetComponent<RectTransform>()->anchoredPosition = {100, -50};
    // Its bottom right corner is 5 in from the panel's, which is at (500, 350). That puts the
    // corner at (495, 345) and the top left at (455, 325).
    GameObject* child =
        Element("child", {1, 0}, {40, 20}, {-5, 5}, panel, {1, 0});  // its bottom right
    ExpectRect(child->GetComponent<RectTransform>()->CanvasRect(),
               {100 + 400 - 45, 50 + 300 - 25, 40, 20}, "child");

    // An object without a RectTransform takes its parent's whole rectangle.
    GameObject* group = scene().Create("group", panel->transform());
    // Centred in the group, so it lands on the panel's own centre, (100 + 200, 50 + 150), if the
    // group passes the rectangle on unchanged.
    GameObject* inGroup = Element("inGroup", {0.5f, 0.5f}, {10, 10}, {}, group);
    EXPECT_NEAR(inGroup->GetComponent<RectTransform>()->CanvasCenter().x, 300, 1e-3f);
    EXPECT_NEAR(inGroup->GetComponent<RectTransform>()->CanvasCenter().y, 200, 1e-3f);
}

TEST_F(RectLayoutTest, TransformScaleAndRotationApplyAboutThePivot) {
    GameObject* go = Element("box", {0.5f, 0.5f}, {100, 100}, {0, 0}, nullptr,
                             {0, 0});  // pivot at centre of canvas
    auto* rt = go->GetComponent<RectTransform>();
    // The pivot is the box's bottom left corner at (640, 360). Scaling keeps that point fixed, so
    // the box grows to the right and its top drops from 260 to 310.
    go->transform()->SetLocalScale({2, 0.5f, 1});
    ExpectRect(rt->CanvasRect(), {640, 310, 200, 50}, "scaled");

    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalEulerAngles({0, 0, 45});
    Rect r = rt->CanvasRect();  // the turned square's bounding box
    EXPECT_NEAR(r.width, 100 * std::sqrt(2.0f), 1e-2f);
    EXPECT_NEAR(r.x, 640 - 50 * std::sqrt(2.0f), 1e-2f);
    // Counter-clockwise on screen: the square's first corner swings up and left.
    EXPECT_TRUE(rt->Contains({640, 300}));           // straight above the pivot
    // From the pivot this point is 60 right and 10 up, about 9 degrees above the horizontal, while
    // the turned square starts at 45.
    EXPECT_FALSE(rt->Contains({700, 350}));          // where the unturned square was, now outside
    EXPECT_FALSE(rt->Contains({r.x + 2, r.y + 2}));  // a corner of the box, not of the square

    // A half turn about y mirrors: the square now lies left of its pivot.
    go->transform()->SetLocalEulerAngles({0, 180, 0});
    ExpectRect(rt->CanvasRect(), {540, 260, 100, 100}, "mirrored");

    // A zero scale has no inverse, so a canvas point can't be brought back into the box; Contains
    // has to answer false.
    go->transform()->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(rt->Contains({640, 300}));  // squashed flat: nothing to touch
}

TEST_F(RectLayoutTest, SetCanvasPositionPutsThePivotOnThePoint) {
    Canvas::SetScreenSize(2400, 1080);
    // The parent is scaled, turned and anchored to a corner, so the position is right only if the
    // whole parent transform is undone; an offset from the parent alone would miss.
    GameObject* parent = Element("parent", {1, 0}, {300, 300}, {-200, 200});
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetLocalEulerAngles({0, 0, 30});
    GameObject* knob = Element("knob", {0, 0}, {50, 50}, {}, parent, {0.25f, 0.75f});
    auto* rt = knob->GetComponent<RectTransform>();
    rt->SetCanvasPosition({321, 456});
    EXPECT_NEAR(rt->CanvasPosition().x, 321, 1e-2f);
    EXPECT_NEAR(rt->CanvasPosition().y, 456, 1e-2f);
    // Local points are counted from the pivot, so the point the pivot was put on reads as (0, 0)
    // whatever the pivot's fractions are.
    Vec2 local = rt->CanvasToLocalPoint({321, 456});
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
}

TEST_F(RectLayoutTest, WorldPointsMapThroughTheMainCamera) {
    EXPECT_EQ(RectTransform::WorldToCanvasPoint({1, 1, 0}), (Vec2{0, 0}));  // no camera yet
    GameObject* cam = scene().Create("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 5;
    // A 20:9 phone: the view is 10 units high, so 72 reference pixels to a unit.
    Canvas::SetScreenSize(2400, 1080);
    // The camera looks at the canvas centre, (800, 360). One unit right adds 72, and five units up
    // is the top edge of the view, so y is 0.
    Vec2 p = RectTransform::WorldToCanvasPoint({1, 5, 0});
    EXPECT_NEAR(p.x, 800 + 72, 1e-3f);
    EXPECT_NEAR(p.y, 0, 1e-3f);
    // The way back: 144 to the left is -2 units, and 36 downwards is -0.5, as world y grows
    // upwards.
    Vec3 back = RectTransform::CanvasToWorldPoint({800 - 144, 360 + 36});
    EXPECT_NEAR(back.x, -2, 1e-4f);
    EXPECT_NEAR(back.y, -0.5f, 1e-4f);
}

TEST_F(RectLayoutTest, AWorldSpaceCanvasFollowsItsObjectThroughTheCamera) {
    GameObject* cam = scene().Create("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 5;  // 72 reference pixels to a unit
    GameObject* mob = scene().Create("Mob");
    mob->transform()->SetPosition({2, 1, 0});
    GameObject* bars = scene().Create("CanvasT", mob->transform());
    bars->transform()->SetLocalPosition({0, 1.5f, 0});
    bars->transform()->SetLocalScale({0.01f, 0.01f, 1});  // 100 canvas units to a world unit
    bars->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    bars->AddComponent<RectTransform>()->sizeDelta = {100, 20};
    GameObject* hp = Element("HPFillAmt", {0, 0}, {0, 0}, {}, bars);
    // Anchors from corner to corner with no size of its own make the image fill the 100 x 20
    // canvas.
    hp->GetComponent<RectTransform>()->anchorMax = {1, 1};
    hp->AddComponent<Image>();
    auto* rt = hp->GetComponent<RectTransform>();

    // The canvas object is at world (2, 2.5), which is 144 right of and 180 above the centre:
    // (784, 180). Its 100 x 20 units shrink by 0.01 to 1 x 0.2 world units, or 72 x 14.4 on the
    // canvas.
    ExpectRect(rt->CanvasRect(), {784 - 36, 180 - 7.2f, 72, 14.4f}, "over the mob");
    EXPECT_EQ(UIRaycast({784, 180}), hp);
    mob->transform()->SetPosition({-1, 0, 0});
    // The mob is now at (-1, 0) and carries its canvas along to (-1, 1.5), without any change to
    // the canvas itself.
    EXPECT_NEAR(rt->CanvasCenter().x, 640 - 72, 1e-3f);
    EXPECT_NEAR(rt->CanvasCenter().y, 360 - 108, 1e-3f);
    Canvas::SetScreenSize(2400, 1080);  // the view fits the height: same place on a wider canvas
    EXPECT_NEAR(rt->CanvasCenter().x, 800 - 72, 1e-3f);

    // Nothing shows it without a camera.
    cam->GetComponent<Camera>()->SetEnabled(false);
    // (728, 252) is where the image was just found, so the miss is due to the missing camera and
    // not to the point.
    EXPECT_EQ(UIRaycast({728, 252}), nullptr);
}

}  // namespace

namespace {

// A phone held sideways with a notch on the left and the home bar below: corner elements
// keep clear of the insets, a panel stretched over everything covers the whole screen while
// what it holds keeps clear, and the whole reference canvas still fits the safe area.
TEST_F(RectLayoutTest, TheSafeAreaKeepsElementsClearOfTheInsets) {
    Canvas::SetScreenSize(2532, 1170);
    const Canvas::Insets insets{141.0f / 2532, 0, 141.0f / 2532, 63.0f / 1170};
    Canvas::SetSafeArea(insets);
    const float scale = Canvas::scaleFactor();
    EXPECT_NEAR(scale, (1170.0f - 63) / 720, 1e-4f) << "the reference height fits the safe area";
    const Rect safe = Canvas::SafeRect();
    EXPECT_NEAR(safe.x * scale, 141, 1e-2f);
    EXPECT_NEAR(safe.yMax() * scale, 1170 - 63, 1e-2f);
    EXPECT_GE(safe.width, 1280);

    GameObject* bottomLeft = Element("stick", {0, 0}, {200, 200}, {0, 0}, nullptr, {0, 0});
    GameObject* topRight = Element("pause", {1, 1}, {80, 80}, {0, 0}, nullptr, {1, 1});
    // A panel stretched over the whole canvas, its pivot at a corner, and a button in it.
    GameObject* panel = Element("panel", {}, {}, {}, nullptr, {0, 0});
    panel->GetComponent<RectTransform>()->anchorMax = {1, 1};
    GameObject* button = Element("panel button", {1, 0}, {60, 60}, {}, panel, {1, 0});
    ExpectRect(bottomLeft->GetComponent<RectTransform>()->CanvasRect(),
               {safe.x, safe.yMax() - 200, 200, 200}, "bottom left");
    ExpectRect(topRight->GetComponent<RectTransform>()->CanvasRect(),
               {safe.xMax() - 80, safe.y, 80, 80}, "top right");
    // The panel (a veil, a dimmer, a screen's backdrop) covers the insets too; what it
    // holds keeps inside the safe area.
    ExpectRect(panel->GetComponent<RectTransform>()->CanvasRect(),
               {0, 0, Canvas::canvasSize().x, Canvas::canvasSize().y}, "a stretched panel");
    ExpectRect(button->GetComponent<RectTransform>()->CanvasRect(),
               {safe.xMax() - 60, safe.yMax() - 60, 60, 60}, "the panel's button");

    // Bad or huge insets are kept within a quarter of a side; none again is the whole screen.
    Canvas::SetSafeArea({-1, std::nanf(""), 0.9f, 0});
    EXPECT_EQ(Canvas::safeArea().left, 0);
    EXPECT_EQ(Canvas::safeArea().top, 0);
    EXPECT_EQ(Canvas::safeArea().right, Canvas::kMostInset);
    Canvas::SetSafeArea({});
    ExpectRect(Canvas::SafeRect(), {0, 0, Canvas::canvasSize().x, Canvas::canvasSize().y}, "none");
}

}  // namespace
