// Playing without a touch screen: keys hold the move stick and press the buttons; the
// mouse (a touch anywhere in the arena) aims from the character and attacks on release.
#include "engine/ui/Image.h"
#include "tests/game/player/PlayerScene.h"

namespace player_test {
namespace {

class Desktop : public PlayerScene {
  protected:
    void TearDown() override {
        eng::Input::Reset();
        PlayerScene::TearDown();
    }
};

TEST_F(Desktop, KeysHoldTheMoveStick) {
    const struct {
        const char* keys[2];
        eng::Vec2 dir;
    } cases[] = {
        {{"W", nullptr}, {0, 1}},
        {{"Left", nullptr}, {-1, 0}},
        {{"S", "D"}, {0.7071f, -0.7071f}},
        {{"Up", "Right"}, {0.7071f, 0.7071f}},
    };
    for (const auto& c : cases) {
        for (const char* k : c.keys)
            if (k) eng::Input::SetKey(k, true);
        Frame();
        EXPECT_NEAR(mc->CursorPos.x, c.dir.x, 1e-3f) << c.keys[0];
        EXPECT_NEAR(mc->CursorPos.y, c.dir.y, 1e-3f) << c.keys[0];
        for (const char* k : c.keys)
            if (k) eng::Input::SetKey(k, false);
        Frame();
        EXPECT_EQ(mc->CursorPos, (eng::Vec2{0, 0})) << c.keys[0];
    }
}

// The right Shift shields too, for a hand on the arrow keys.
TEST_F(Desktop, RightShiftShields) {
    mc->CursorPos = {0, 0};
    eng::Input::SetKey("Right Shift", true);
    Frame();
    EXPECT_GT(attackStick->shieldCooldown, 11.95f);
    eng::Input::SetKey("Right Shift", false);
}

TEST_F(Desktop, SpaceDodgesAndLeftShiftShields) {
    mc->CursorPos = {0, 0};
    eng::Input::SetKey("Space", true);
    Frame();
    EXPECT_TRUE(mc->isAvoiding);
    EXPECT_GT(attackStick->gurugiCooldown, 0.95f);
    eng::Input::SetKey("Space", false);
    eng::Input::SetKey("Left Shift", true);
    Frame();
    EXPECT_GT(attackStick->shieldCooldown, 11.95f);
    eng::Input::SetKey("Left Shift", false);
}

TEST_F(Desktop, AScreenOverTheButtonsBlocksTheirKeys) {
    // A full-screen panel on top, as the pick and upgrade screens will be.
    eng::GameObject* panel = scene().Create("Panel", canvas->transform());
    auto* rect = panel->AddComponent<eng::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    panel->AddComponent<eng::Image>()->raycastTarget = true;
    mc->CursorPos = {0, 0};
    eng::Input::SetKey("Space", true);
    eng::Input::SetKey("Left Shift", true);
    Frame();
    EXPECT_FALSE(mc->isAvoiding);
    EXPECT_EQ(attackStick->gurugiCooldown, 0);
    EXPECT_EQ(attackStick->shieldCooldown, 0);
}

TEST_F(Desktop, TheMouseAimsFromTheCharacterAndAttacksOnRelease) {
    mc->transform()->SetPosition({1, 0, 0});
    Frame();
    eng::Vec2 at = eng::RectTransform::WorldToCanvasPoint({1, 0, 0});
    mc->ST = 3;
    eng::Input::FeedTouch(
        {3, eng::TouchPhase::Began, at + eng::Vec2{0, -150}, true});  // straight up
    Frame();
    EXPECT_NEAR(mc->AttackPos.x, 0, 1e-3f);
    EXPECT_NEAR(mc->AttackPos.y, 1, 1e-3f);
    EXPECT_FALSE(mc->rolling);
    eng::Input::FeedTouch(
        {3, eng::TouchPhase::Moved, at + eng::Vec2{-200, 0}, true});  // drags to the left
    Frame();
    EXPECT_NEAR(mc->AttackPos.x, -1, 1e-3f);
    eng::Input::FeedTouch({3, eng::TouchPhase::Ended, at + eng::Vec2{-200, 0}, true});
    Frame();
    EXPECT_NEAR(mc->ST, 2.0084f, 1e-4f);  // one attack, then a frame of regeneration
    EXPECT_LT(body->velocity().x, 0);
}

TEST_F(Desktop, TheHudStaysOnTopOfTheArenaArea) {
    // A touch on the move stick reaches the stick, not the arena behind it.
    eng::Vec2 stick = moveStick->Background()->CanvasPosition();
    eng::Input::FeedTouch({4, eng::TouchPhase::Began, stick + eng::Vec2{60, 0}});
    Frame();
    EXPECT_EQ(mc->CursorPos, (eng::Vec2{1, 0}));
    EXPECT_EQ(mc->AttackPos, (eng::Vec2{0, 0}));
    eng::Input::FeedTouch({4, eng::TouchPhase::Ended, stick + eng::Vec2{60, 0}});
    Frame();
    EXPECT_EQ(mc->CursorPos, (eng::Vec2{0, 0}));
    EXPECT_FALSE(mc->rolling);
}

}  // namespace
}  // namespace player_test
