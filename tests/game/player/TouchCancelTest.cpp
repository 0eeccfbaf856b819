// A touch that the system takes (a call, the notification shade, an edge gesture) lets go
// of what it held and acts on nothing: the attack stick does not dash, the move stick
// stops the character, a button under the finger is not pressed. A release still acts.
#include "tests/game/player/PlayerScene.h"

namespace player_test {
namespace {

class TouchCancelTest : public PlayerScene {
  protected:
    void Touch(int id, eng::TouchPhase phase, eng::Vec2 at) {
        eng::Input::FeedTouch({id, phase, at});
        Frame();
    }
    eng::Vec2 Centre(const char* name) {
        return scene().Find(name)->GetComponent<eng::RectTransform>()->CanvasCenter();
    }
};

TEST_F(TouchCancelTest, TheAttackStickLetsGoWithoutADashAndAReleaseStillDashes) {
    const eng::Vec2 aim = attackStick->Background()->CanvasPosition() + eng::Vec2{0, 60};
    for (auto end : {eng::TouchPhase::Cancelled, eng::TouchPhase::Ended}) {
        const bool released = end == eng::TouchPhase::Ended;
        Touch(2, eng::TouchPhase::Began, aim);
        Touch(2, eng::TouchPhase::Moved, aim + eng::Vec2{0, 10});
        EXPECT_NE(attackStick->currentInput(), (eng::Vec2{0, 0}));
        Touch(2, end, aim + eng::Vec2{0, 10});
        EXPECT_EQ(attackStick->currentInput(), (eng::Vec2{0, 0})) << "let go";
        EXPECT_EQ(mc->rolling, released) << (released ? "a release dashes" : "a cancel does not");
    }
}

TEST_F(TouchCancelTest, TheMoveStickStopsTheCharacter) {
    const eng::Vec2 move = moveStick->Background()->CanvasPosition();
    Touch(1, eng::TouchPhase::Began, move);
    Touch(1, eng::TouchPhase::Moved, move + eng::Vec2{60, 0});
    EXPECT_NEAR(mc->CursorPos.x, 1, 1e-3f);
    Touch(1, eng::TouchPhase::Cancelled, move + eng::Vec2{60, 0});
    EXPECT_EQ(mc->CursorPos, (eng::Vec2{0, 0}));
    EXPECT_EQ(moveStick->currentInput(), (eng::Vec2{0, 0}));
}

TEST_F(TouchCancelTest, AButtonUnderACancelledTouchIsNotPressed) {
    mc->ST = 3;
    const eng::Vec2 dodge = Centre("DodgeButton");
    Touch(3, eng::TouchPhase::Began, dodge);
    Touch(3, eng::TouchPhase::Cancelled, dodge);
    EXPECT_FALSE(mc->isAvoiding);
    Touch(3, eng::TouchPhase::Began, dodge);
    Touch(3, eng::TouchPhase::Ended, dodge);
    EXPECT_TRUE(mc->isAvoiding) << "the next tap presses it";
}

}  // namespace
}  // namespace player_test
