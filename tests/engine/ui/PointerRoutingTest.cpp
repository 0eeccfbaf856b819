/*
 * Drives touches through the UI and checks which element receives them. Tests queue touches with
 * Touch(), or a whole press with Tap(), and Frame() delivers what is queued; PointerLog components
 * then append what they receive to the shared events list, which the tests compare in order. The
 * routing rule under test is that a touch is bound to an element when it begins and keeps it until
 * it ends, wherever it moves. The button tests build on the same fixture and count clicks and tint
 * changes.
 */
#include <string>
#include <vector>

#include "UITest.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

// Shared by all the loggers, so that the order of events between different elements can be checked
// too. SetUp must empty it, since it outlives each test.
std::vector<std::string> events;

// Logs every pointer event it gets as "name.kind(pointer)".
struct PointerLog : Component {
    std::string name;
    // When false, the hooks below remain but routing should pass this component over and try the
    // parents.
    bool handles = true;
    // A copy of the latest event, so a test can look at its positions and targets after the frame
    // is over.
    PointerEventData last;
    bool HandlesPointer() const override { return handles; }
    void OnPointerDown(const PointerEventData& e) override { Log("down", e); }
    void OnDrag(const PointerEventData& e) override { Log("drag", e); }
    void OnPointerUp(const PointerEventData& e) override { Log("up", e); }
    void Log(const char* kind, const PointerEventData& e) {
        events.push_back(name + "." + kind + "(" + std::to_string(e.pointerId) + ")");
        last = e;
    }
};

using Events = std::vector<std::string>;
constexpr auto Began = TouchPhase::Began;
constexpr auto Moved = TouchPhase::Moved;
constexpr auto Ended = TouchPhase::Ended;

class PointerRoutingTest : public testing_support::UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        events.clear();
    }
    // A 100x100 image at canvas point (x, y) (its centre) that logs its events.
    PointerLog* Target(const std::string& name, float x, float y, GameObject* parent = nullptr) {
        // Canvas points grow downwards from the top left while anchored positions grow upwards,
        // hence the anchor {0, 1} and the negated y: the point (200, 200) becomes the offset (200,
        // -200).
        GameObject* go = ImageElement(name, {0, 1}, {100, 100}, {x, -y}, parent);
        // Under a parent that is not itself a canvas, (x, y) is counted from the parent's centre
        // instead, so (0, 0) puts the child in the middle. A parent holding a Canvas keeps the top
        // left anchor.
        if (parent && !parent->GetComponent<Canvas>())
            go->GetComponent<RectTransform>()->anchorMin =
                go->GetComponent<RectTransform>()->anchorMax = {0.5f, 0.5f};
        auto* log = go->AddComponent<PointerLog>();
        log->name = name;
        return log;
    }
};

TEST_F(PointerRoutingTest, DownDragsAndUpGoToTheTopmostElementUnderTheTouch) {
    // The two images span x 150 to 250 and 200 to 300, so the press at x = 230 lies on both and
    // the tap at x = 160 on the lower one alone.
    Target("under", 200, 200);
    PointerLog* over = Target("over", 250, 200);  // later sibling: drawn on top
    Touch(3, Began, {230, 210});
    Frame();
    Touch(3, Moved, {235, 215});
    // Two moves queued within one frame must give two drags, not one merged drag. The delta is
    // then counted from the move before: (240 - 235, 205 - 215) = (5, -10).
    Touch(3, Moved, {240, 205});
    Frame();
    EXPECT_EQ(events, (Events{"over.down(3)", "over.drag(3)", "over.drag(3)"}));
    EXPECT_EQ(over->last.delta, (Vec2{5, -10}));
    EXPECT_EQ(over->last.pressPosition, (Vec2{230, 210}));
    EXPECT_EQ(over->last.position, (Vec2{240, 205}));
    EXPECT_EQ(over->last.pointerPress, over->gameObject());
    Touch(3, Ended, {240, 205});
    Frame();
    EXPECT_EQ(events.back(), "over.up(3)");
    // Where only the lower one is, it gets the touch.
    Tap(4, {160, 200});
    EXPECT_EQ(events.back(), "under.up(4)");
    EXPECT_EQ(UIRaycast({160, 200})->name, "under");
    EXPECT_EQ(UIRaycast({600, 600}), nullptr);
}

TEST_F(PointerRoutingTest, ATouchKeepsItsElementAfterMovingOffIt) {
    PointerLog* a = Target("a", 200, 200);
    PointerLog* b = Target("b", 400, 200);
    Touch(1, Began, {200, 200});
    Frame();
    Touch(1, Moved, {400, 200});  // over b now
    Frame();
    Touch(1, Moved, {-50, 900});  // off the screen
    Touch(1, Ended, {400, 200});
    Frame();
    EXPECT_EQ(events, (Events{"a.down(1)", "a.drag(1)", "a.drag(1)", "a.up(1)"}));
    EXPECT_EQ(a->last.pointerCurrent, b->gameObject());  // what it was let go over
    // A touch that began on nothing stays with nothing, even when it slides onto an element.
    events.clear();
    Touch(2, Began, {700, 500});
    Frame();
    Touch(2, Moved, {200, 200});
    Touch(2, Ended, {200, 200});
    Frame();
    EXPECT_TRUE(events.empty());
}

// The moves are queued with touch 11 ahead of touch 10, and the expected log keeps that order:
// events follow the queue, not the pointer ids.
TEST_F(PointerRoutingTest, TwoTouchesHoldTwoElementsIndependently) {
    Target("move", 150, 600);
    Target("attack", 1100, 600);
    Touch(10, Began, {150, 600});
    Touch(11, Began, {1100, 600});
    Frame();
    Touch(11, Moved, {1120, 580});
    Touch(10, Moved, {180, 610});
    Frame();
    Touch(10, Ended, {180, 610});
    Frame();
    Touch(11, Moved, {150, 600});  // crosses onto the other stick: still the attack stick's
    Touch(11, Ended, {150, 600});
    Frame();
    EXPECT_EQ(events, (Events{"move.down(10)", "attack.down(11)", "attack.drag(11)",
                              "move.drag(10)", "move.up(10)", "attack.drag(11)", "attack.up(11)"}));
}

TEST_F(PointerRoutingTest, EventsBubbleToTheNearestParentThatHandlesThem) {
    PointerLog* panel = Target("panel", 300, 300);
    // Placed at the panel's centre, so panel, row and icon all lie under (300, 300), with the icon
    // on top.
    PointerLog* row = Target("row", 0, 0, panel->gameObject());
    GameObject* icon = ImageElement("icon", {0.5f, 0.5f}, {20, 20}, {}, row->gameObject());
    icon->AddComponent<PointerLog>()->handles =
        false;  // hooks without HandlesPointer are not asked
    Tap(1, {300, 300});
    EXPECT_EQ(events, (Events{"row.down(1)", "row.up(1)"}));
    EXPECT_EQ(row->last.pointerCurrent, icon);  // the hit is still the icon
    // With the row's logger disabled the search has to climb one parent further, to the panel.
    row->SetEnabled(false);
    Tap(2, {300, 300});
    EXPECT_EQ(events.back(), "panel.up(2)");
}

TEST_F(PointerRoutingTest, HiddenDisabledAndNonTargetGraphicsAreNotHit) {
    Target("back", 500, 300);
    // Same place and size as "back" but a later sibling, so "front" wins whenever it can be hit.
    // The steps below switch it off in three different ways and restore it in between.
    PointerLog* front = Target("front", 500, 300);
    front->gameObject()->SetActive(false);
    Tap(1, {500, 300});
    EXPECT_EQ(events.back(), "back.up(1)");

    front->gameObject()->SetActive(true);
    front->GetComponent<Image>()->SetEnabled(false);
    Tap(2, {500, 300});
    EXPECT_EQ(events.back(), "back.up(2)");

    front->GetComponent<Image>()->SetEnabled(true);
    front->GetComponent<Image>()->raycastTarget = false;
    Tap(3, {500, 300});
    EXPECT_EQ(events.back(), "back.up(3)");

    // A text over it lets touches through unless asked to catch them.
    front->GetComponent<Image>()->raycastTarget = true;
    GameObject* label = Element("label", {0, 1}, {300, 300}, {500, -300});
    label->AddComponent<Text>()->text = "HELLO";
    Tap(4, {500, 300});
    EXPECT_EQ(events.back(), "front.up(4)");
    label->GetComponent<Text>()->raycastTarget = true;
    EXPECT_EQ(UIRaycast({500, 300}), label);

    // An inactive parent hides its whole subtree.
    canvas->SetActive(false);
    EXPECT_EQ(UIRaycast({500, 300}), nullptr);
}

TEST_F(PointerRoutingTest, LaterCanvasesAreOnTopAcrossScenes) {
    Target("low", 640, 360);
    // A canvas in the surviving scene with a higher sorting order is above, though made later.
    GameObject* overlay = Runtime::persistentScene().Create("Overlay");
    // The order 5 has to beat the fixture's own canvas; further down, -1 has to lose to it, which
    // shows that a changed order counts for the next touch.
    overlay->AddComponent<Canvas>()->sortingOrder = 5;
    PointerLog* high = Target("high", 640, 360, overlay);
    Tap(1, {640, 360});
    EXPECT_EQ(events, (Events{"high.down(1)", "high.up(1)"}));
    high->GetComponentInParent<Canvas>()->sortingOrder = -1;
    Tap(2, {640, 360});
    EXPECT_EQ(events.back(), "low.up(2)");
}

// Without the up event for "a", it would stay pressed for good once the pointer id is reused.
TEST_F(PointerRoutingTest, ATouchThatBeginsAgainLetsGoOfItsOldElementFirst) {
    Target("a", 200, 200);
    Target("b", 400, 200);
    Touch(1, Began, {200, 200});
    Frame();
    Touch(1, Began, {400, 200});  // its end never came
    Frame();
    EXPECT_EQ(events, (Events{"a.down(1)", "a.up(1)", "b.down(1)"}));
}

TEST_F(PointerRoutingTest, AnElementRemovedWhileHeldGetsNothingMore) {
    PointerLog* a = Target("a", 200, 200);
    Touch(1, Began, {200, 200});
    Frame();
    // The Frame() after Destroy lets the removal take effect before the touch goes on. Neither a
    // drag nor an up may then reach the destroyed element, or fall through to another one.
    Destroy(a->gameObject());
    Frame();
    Touch(1, Moved, {210, 200});
    Touch(1, Ended, {210, 200});
    Frame();
    EXPECT_EQ(events, (Events{"a.down(1)"}));
}

// Adds a button covering x 540 to 740 and y 320 to 400, and a second target far away from it to
// press or release on.
class ButtonTest : public PointerRoutingTest {
  protected:
    void SetUp() override {
        // Must come first: it sets up the canvas the button is placed on and clears the event log.
        PointerRoutingTest::SetUp();
        GameObject* go = ImageElement("button", {0, 1}, {200, 80}, {640, -360});
        button = go->AddComponent<Button>();
        button->onClick = [this] { ++clicks; };
        Target("elsewhere", 100, 100);
    }
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, AClickIsADownAndAnUpOnTheButton) {
    struct Case {
        const char* name;
        Vec2 down, up;
        int clicks;
    };
    const Case cases[] = {
        {"tap", {640, 360}, {640, 360}, 1},
        {"slid off", {640, 360}, {100, 100}, 0},
        {"slid on", {100, 100}, {640, 360}, 0},
        {"off and back on", {640, 360}, {700, 380}, 1},
    };
    for (const Case& c : cases) {
        clicks = 0;
        Touch(1, Began, c.down);
        Frame();
        // (900, 600) is off the button, so even the plain tap leaves it between down and up. What
        // decides a click is where the touch begins and ends, not the path between: (700, 380) is
        // inside the button again and counts.
        Touch(1, Moved, {900, 600});
        Frame();
        Touch(1, Ended, c.up);
        Frame();
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST_F(ButtonTest, TintsItsImageWhilePressedAndWhenNotInteractable) {
    Image* image = button->GetComponent<Image>();
    EXPECT_EQ(image->tint, button->normalColor);
    Touch(1, Began, {640, 360});
    Frame();
    EXPECT_EQ(image->tint, button->pressedColor);
    Touch(1, Ended, {640, 360});
    Frame();
    EXPECT_EQ(image->tint, button->normalColor);
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    // No touch is involved here: the tint has to follow the interactable flag by itself within one
    // step.
    Step();
    EXPECT_EQ(image->tint, button->disabledColor);
    Tap(2, {640, 360});
    EXPECT_EQ(clicks, 1);
    // It still takes the touch, so nothing beneath it is clicked instead.
    EXPECT_EQ(FindPointerHandler(UIRaycast({640, 360})), button->gameObject());
}

}  // namespace
