// A canvas that follows an upright screen: which reference it lays out on, at what scale,
// and that touches (given in the landscape reference's canvas points) land on what it
// shows, in its own elements and in a panel that keeps the landscape reference.
#include <string>

#include "UITest.h"
#include "engine/ui/Button.h"

using namespace eng;

namespace {

class UprightCanvasTest : public testing_support::UITest {
  protected:
    void TearDown() override {
        Canvas::SetSafeArea({});
        Canvas::SetScreenSize(1280, 720);
        UITest::TearDown();
    }
    Canvas& canvasComponent() { return *canvas->GetComponent<Canvas>(); }
    // A button of `size` whose centre is `pos` from the `anchor` point, counting its taps.
    GameObject* CountingButton(const std::string& name, Vec2 anchor, Vec2 size, Vec2 pos, int& taps,
                               GameObject* parent = nullptr) {
        GameObject* go = ImageElement(name, anchor, size, pos, parent);
        go->AddComponent<Button>()->onClick = [&taps] { ++taps; };
        return go;
    }
};

TEST_F(UprightCanvasTest, TheReferenceFollowsTheShapeOfTheSafeArea) {
    struct Case {
        const char* name;
        int width, height;
        Canvas::Insets insets;  // shares of the sides
        bool follows;
        bool upright;
        float layoutScale;  // screen pixels per unit of the canvas
        Vec2 size;          // the canvas in its own units
    };
    const Case cases[] = {
        {"16:9", 1280, 720, {}, true, false, 1, {1280, 720}},
        {"19.5:9 phone", 2340, 1080, {}, true, false, 1.5f, {1560, 720}},
        {"square", 1000, 1000, {}, true, false, 1000.0f / 1280, {1280, 1280}},
        {"upright window", 720, 1280, {}, true, true, 1, {720, 1280}},
        {"upright phone", 1080, 2340, {}, true, true, 1.5f, {720, 1560}},
        // Just taller than wide: the height fits, as the square's width did.
        {"nearly square", 900, 1000, {}, true, true, 1000.0f / 1280, {1152, 1280}},
        {"upright, not following", 720, 1280, {}, false, false, 0.5625f, {1280, 2275.56f}},
        // Insets that leave a safe area wider than tall: the landscape reference.
        {"upright screen, wide safe area",
         1000,
         1100,
         {0, 0.1f, 0, 0.1f},
         true,
         false,
         1000.0f / 1280,
         {1280, 1408}},
        // A notch and a home bar on a phone held upright: the safe area's height fits.
        {"upright phone with insets",
         1080,
         2340,
         {0, 150.0f / 2340, 0, 90.0f / 2340},
         true,
         true,
         1.5f,
         {720, 1560}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas::SetScreenSize(c.width, c.height);
        Canvas::SetSafeArea(c.insets);
        canvasComponent().followsUpright = c.follows;
        EXPECT_EQ(canvasComponent().laysOutUpright(), c.upright);
        EXPECT_NEAR(canvasComponent().layoutScale(), c.layoutScale, 1e-4f);
        // Canvas points stay those of the landscape reference whatever this canvas does.
        EXPECT_NEAR(canvasComponent().pointsPerUnit(),
                    canvasComponent().layoutScale() / Canvas::scaleFactor(), 1e-5f);
        const Rect whole = PlacementOf(*canvas).rect;
        EXPECT_NEAR(whole.width, c.size.x, 0.05f);
        EXPECT_NEAR(whole.height, c.size.y, 0.05f);
    }
    // Sideways, a following canvas takes exactly the landscape path: one unit, one point.
    Canvas::SetSafeArea({});
    Canvas::SetScreenSize(2340, 1080);
    canvasComponent().followsUpright = true;
    EXPECT_EQ(canvasComponent().pointsPerUnit(), 1.0f);
    EXPECT_EQ(canvasComponent().layoutScale(), Canvas::scaleFactor());
}

TEST_F(UprightCanvasTest, ATapLandsOnTheButtonWhereTheUprightCanvasShowsIt) {
    Canvas::SetScreenSize(720, 1280);
    canvasComponent().followsUpright = true;
    int dodges = 0, cards = 0;
    // 116 across, centred 150 left of and 160 up from the bottom right corner: at (570, 1120)
    // of the canvas's 720 x 1280, which is this many canvas points.
    GameObject* dodge = CountingButton("dodge", {1, 0}, {116, 116}, {-150, 160}, dodges);
    const float points = canvasComponent().pointsPerUnit();
    ASSERT_NEAR(points, 1280.0f / 720, 1e-4f);
    const Rect shown = dodge->GetComponent<RectTransform>()->CanvasRect();
    EXPECT_NEAR(shown.center().x, 570 * points, 0.01f);
    EXPECT_NEAR(shown.center().y, 1120 * points, 0.01f);
    EXPECT_NEAR(shown.width * Canvas::scaleFactor(), 116, 0.01f) << "116 screen pixels across";

    Tap(1, shown.center());
    EXPECT_EQ(dodges, 1) << "a tap at its centre";
    Tap(2, shown.center() + Vec2{shown.width * 0.45f, 0});
    EXPECT_EQ(dodges, 2) << "a tap inside its rim";
    // Where the same numbers would put it on the landscape reference: nothing there.
    Tap(3, {Canvas::canvasSize().x - 150, Canvas::canvasSize().y - 160});
    EXPECT_EQ(dodges, 2);

    // A panel that needs the landscape reference's room lays its cards out as there.
    GameObject* panel = Element("panel", {}, {}, {}, nullptr, {0.5f, 0.5f});
    auto* prt = panel->GetComponent<RectTransform>();
    prt->anchorMin = {0, 0};
    prt->anchorMax = {1, 1};
    prt->leastRoom = {1280, 720};
    GameObject* card = CountingButton("card", {0.5f, 0.5f}, {300, 420}, {330, 20}, cards, panel);
    const Rect cardShown = card->GetComponent<RectTransform>()->CanvasRect();
    const Vec2 middle = Canvas::canvasSize() * 0.5f;
    EXPECT_NEAR(cardShown.center().x, middle.x + 330, 0.01f);
    EXPECT_NEAR(cardShown.center().y, middle.y - 20, 0.01f);
    EXPECT_NEAR(cardShown.width, 300, 0.01f);
    EXPECT_NEAR(card->GetComponent<RectTransform>()->pointsPerUnit(), 1.0f, 1e-5f);
    EXPECT_NEAR(panel->GetComponent<RectTransform>()->CanvasRect().width, Canvas::canvasSize().x,
                0.01f)
        << "the panel still covers the whole screen";
    Tap(4, cardShown.center() + Vec2{140, 200});
    EXPECT_EQ(cards, 1) << "a tap at the card's corner";
    Tap(5, cardShown.center() + Vec2{160, 0});
    EXPECT_EQ(cards, 1) << "a tap just past its edge";
}

// A panel that needs more room than the upright canvas has shrinks just enough to fit it;
// sideways, where it has the room, it keeps its size.
TEST_F(UprightCanvasTest, APanelShortOfItsRoomShrinksUntilItFits) {
    canvasComponent().followsUpright = true;
    GameObject* panel = Element("panel", {}, {}, {}, nullptr, {0.5f, 0.5f});
    auto* prt = panel->GetComponent<RectTransform>();
    prt->anchorMin = {0, 0};
    prt->anchorMax = {1, 1};
    prt->leastRoom = {880, 720};
    GameObject* pill = Element("pill", {0.5f, 0.5f}, {460, 84}, {0, 100}, panel);
    const struct {
        int width, height;
        float pixels;  // the pill's width on the screen
    } screens[] = {{1280, 720, 460},
                   {2340, 1080, 460 * 1.5f},
                   {720, 1280, 460 * 720.0f / 880},
                   {1080, 2340, 460 * 1080.0f / 880}};
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Canvas::SetScreenSize(s.width, s.height);
        const Rect r = pill->GetComponent<RectTransform>()->CanvasRect();
        EXPECT_NEAR(r.width * Canvas::scaleFactor(), s.pixels, 0.01f);
        EXPECT_NEAR(r.center().x * Canvas::scaleFactor(), s.width / 2.0f, 0.01f) << "centred";
        EXPECT_NEAR(pill->GetComponent<RectTransform>()->pointsPerUnit() * 460, r.width, 0.01f);
    }
}

}  // namespace
