// The floating, dynamic and variable sticks place their base where the touch lands.
#include "engine/ui/Image.h"
#include "game/player/DynamicJoystick.h"
#include "game/player/FloatingJoystick.h"
#include "game/player/VariableJoystick.h"
#include "game/player/cameramove.h"
#include "tests/game/player/PlayerScene.h"

namespace player_test {
namespace {

// Builds a touch area with a base and a knob by hand, puts one of the stick types on it and sends
// it touches at canvas points, to see where the base goes and what direction reaches the
// character. The base is 200 wide, so its radius is 100 and distances in the tests can be read as
// shares of that. The last test uses the same scene for the camera that follows the character.
class StickVariants : public PlayerScene {
  protected:
    // A touch area over the left half of the canvas holding a base of 200 px with a knob.
    template <class Stick>
    Stick* Build() {
        eng::GameObject* area = scene().Create("Area", canvas->transform());
        auto* rt = area->AddComponent<eng::RectTransform>();
        // Half of the 1280 x 720 canvas: the area is 640 wide and 720 high.
        rt->anchorMin = {0, 0};
        rt->anchorMax = {0.5f, 1};
        rt->sizeDelta = {0, 0};
        area->AddComponent<eng::Image>()->color = {1, 1, 1, 0};
        eng::GameObject* base = scene().Create("Base", area->transform());
        auto* baseRt = base->AddComponent<eng::RectTransform>();
        baseRt->sizeDelta = {200, 200};
        baseRt->anchoredPosition = {-50, -100};
        eng::GameObject* knob = scene().Create("Knob", base->transform());
        auto* knobRt = knob->AddComponent<eng::RectTransform>();
        knobRt->sizeDelta = {80, 80};
        auto* stick = area->AddComponent<Stick>();
        // The parts and the character are set before the frame below, in which the stick starts
        // up; a floating stick already has its base hidden when Build returns.
        stick->SetParts(baseRt, knobRt);
        stick->MC = mc;
        Frame();
        return stick;
    }
    static eng::PointerEventData Touch(eng::Vec2 canvasPoint) {
        eng::PointerEventData e;
        e.position = canvasPoint;
        return e;
    }
};

TEST_F(StickVariants, AFloatingBaseAppearsUnderTheFinger) {
    auto* stick = Build<FloatingJoystick>();
    eng::GameObject* base = stick->Background()->gameObject();
    EXPECT_FALSE(base->activeSelf());
    stick->OnPointerDown(Touch({200, 500}));
    EXPECT_TRUE(base->activeSelf());
    EXPECT_NEAR(stick->Background()->CanvasPosition().x, 200, 1e-3f);
    EXPECT_NEAR(stick->Background()->CanvasPosition().y, 500, 1e-3f);
    // Sixty to the right of a base that now stands at the touch: less than a radius, but still a
    // full direction.
    stick->OnDrag(Touch({260, 500}));
    EXPECT_EQ(mc->CursorPos, (eng::Vec2{1, 0}));
    stick->OnPointerUp(Touch({260, 500}));
    EXPECT_FALSE(base->activeSelf());
    EXPECT_EQ(mc->CursorPos, (eng::Vec2{0, 0}));
}

TEST_F(StickVariants, ADynamicBaseFollowsAFingerThatPullsPastTheThreshold) {
    auto* stick = Build<DynamicJoystick>();
    stick->OnPointerDown(Touch({200, 500}));
    stick->OnDrag(Touch({250, 500}));  // half a radius: the base stays
    EXPECT_NEAR(stick->Background()->CanvasPosition().x, 200, 1e-3f);
    stick->OnDrag(Touch({400, 500}));  // two radii: the base follows to one radius behind
    // The finger at 400 less the radius of 100 leaves the base at 300.
    EXPECT_NEAR(stick->Background()->CanvasPosition().x, 300, 1e-3f);
    EXPECT_EQ(mc->CursorPos, (eng::Vec2{1, 0}));
}

TEST_F(StickVariants, AVariableStickSwitchesBehaviour) {
    auto* stick = Build<VariableJoystick>();
    // Kept before the mode changes, to compare with the place the base returns to.
    eng::Vec2 fixedAt = stick->Background()->anchoredPosition;
    EXPECT_TRUE(stick->Background()->gameObject()->activeSelf());
    stick->SetMode(JoystickType::Floating);
    EXPECT_FALSE(stick->Background()->gameObject()->activeSelf());
    // This touch moves the base away; without it the check for the old place would hold even if
    // nothing were put back.
    stick->OnPointerDown(Touch({150, 400}));
    EXPECT_NEAR(stick->Background()->CanvasPosition().x, 150, 1e-3f);
    stick->OnPointerUp(Touch({150, 400}));
    stick->SetMode(JoystickType::Fixed);
    EXPECT_EQ(stick->Background()->anchoredPosition, fixedAt);
    EXPECT_TRUE(stick->Background()->gameObject()->activeSelf());
}

TEST_F(StickVariants, TheCameraFollowsTheCharactersHeightOnly) {
    eng::GameObject* camera = scene().Find("Camera");
    auto* follow = camera->AddComponent<cameramove>();
    follow->Target = mc->transform();
    // The height is held between -3 and 3, so 5.5 gives 3 and -4 gives -3, while x stays 0
    // wherever the character goes.
    const struct {
        eng::Vec2 at;
        float restY;
    } cases[] = {{{2, 1.5f}, 1.5f}, {{-1, 5.5f}, 3}, {{0, -4}, -3}};
    for (const auto& c : cases) {
        mc->transform()->SetPosition({c.at.x, c.at.y, 0});
        Frame();
        // The shaker's rest position is checked, the point that the follow script moves.
        EXPECT_EQ(shaker->restPosition, (eng::Vec3{0, c.restY, -10}));
    }
}

}  // namespace
}  // namespace player_test
