// The HUD by the player's settings: the left-handed layout puts the move stick under the
// right thumb and the attack stick with its buttons under the left, and touches still play
// it; a floating or dynamic move stick appears under the thumb.
#include "engine/storage/Prefs.h"
#include "game/player/VariableJoystick.h"
#include "game/settings/PlayerSettings.h"
#include "tests/game/player/PlayerScene.h"

namespace player_test {
namespace {

class HudSettingsTest : public PlayerScene {
  protected:
    void TearDown() override {
        PlayerSettings::Change({});  // the data folder is shared with other tests
        PlayerScene::TearDown();
    }
    void Use(void (*edit)(PlayerSettings&)) {
        PlayerSettings s = PlayerSettings::Current();
        edit(s);
        PlayerSettings::Change(s);
        Frame();
    }
    float X(const char* name) {
        return scene().Find(name)->GetComponent<eng::RectTransform>()->CanvasCenter().x;
    }
    void Touch(int id, eng::TouchPhase phase, eng::Vec2 at) {
        eng::Input::FeedTouch({id, phase, at});
        Frame();
    }
};

TEST_F(HudSettingsTest, LeftHandedSwapsTheSidesAndTouchesStillPlay) {
    const float middle = eng::Canvas::canvasSize().x / 2;
    EXPECT_LT(X("MoveStick"), middle);
    Use([](PlayerSettings& s) { s.lefthanded = true; });
    for (const char* name : {"MoveStick"}) EXPECT_GT(X(name), middle) << name;
    for (const char* name : {"AttackStick", "DodgeButton", "ShieldButton"})
        EXPECT_LT(X(name), middle) << name;
    eng::Vec2 move = moveStick->Background()->CanvasPosition();
    Touch(1, eng::TouchPhase::Began, move);
    Touch(1, eng::TouchPhase::Moved, move + eng::Vec2{0, -60});
    EXPECT_NEAR(mc->CursorPos.y, 1, 1e-3f) << "the move stick on the right moves";
    Touch(1, eng::TouchPhase::Ended, move);
    eng::Vec2 attack = attackStick->Background()->CanvasPosition();
    Touch(2, eng::TouchPhase::Began, attack + eng::Vec2{-60, 0});
    Touch(2, eng::TouchPhase::Ended, attack + eng::Vec2{-60, 0});
    EXPECT_TRUE(mc->rolling) << "the attack stick on the left attacks";
    EXPECT_NEAR(mc->AttackPos.x, -1, 1e-3f);
    Use([](PlayerSettings& s) { s.lefthanded = false; });
    EXPECT_LT(X("MoveStick"), middle) << "and back, at once";
}

TEST_F(HudSettingsTest, FloatingAndDynamicSticksAppearUnderTheThumb) {
    const struct {
        JoystickType type;
        bool follows;  // the base follows a thumb pulled beyond the rim
    } cases[] = {{JoystickType::Floating, false}, {JoystickType::Dynamic, true}};
    for (const auto& c : cases) {
        PlayerSettings s = PlayerSettings::Current();
        s.stick = c.type;
        PlayerSettings::Change(s);
        Frame();
        eng::GameObject* base = moveStick->Background()->gameObject();
        EXPECT_FALSE(base->activeSelf()) << "hidden until touched";
        const eng::Vec2 thumb{380, 520};  // off the fixed base, in the corner's zone
        Touch(1, eng::TouchPhase::Began, thumb);
        EXPECT_TRUE(base->activeSelf());
        EXPECT_NEAR(moveStick->Background()->CanvasPosition().x, thumb.x, 0.5f);
        EXPECT_NEAR(moveStick->Background()->CanvasPosition().y, thumb.y, 0.5f);
        Touch(1, eng::TouchPhase::Moved, thumb + eng::Vec2{300, 0});
        EXPECT_NEAR(mc->CursorPos.x, 1, 1e-3f);
        float moved = moveStick->Background()->CanvasPosition().x - thumb.x;
        if (c.follows)
            EXPECT_GT(moved, 100) << "dragged after the thumb";
        else
            EXPECT_NEAR(moved, 0, 0.5f);
        Touch(1, eng::TouchPhase::Ended, thumb);
        EXPECT_FALSE(base->activeSelf());
        EXPECT_EQ(mc->CursorPos, (eng::Vec2{0, 0}));
    }
    Use([](PlayerSettings& s) { s.stick = JoystickType::Fixed; });
    EXPECT_TRUE(moveStick->Background()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace player_test
