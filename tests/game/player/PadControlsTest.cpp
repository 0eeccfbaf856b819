// Play with a game controller: the left stick through the move stick (with its dead zone),
// the right trigger holding the attack stick aimed by the right stick, the buttons through
// the UI, and a pad pulled out mid-press letting go without an attack.
#include "engine/ui/Image.h"
#include "game/player/PadControls.h"
#include "tests/game/player/PlayerScene.h"

namespace player_test {
namespace {

using eng::Input;

// Feeds pad axes and buttons into Input, steps whole frames and checks what reaches the character
// and the two on-screen sticks. SetUp connects the pad once the base scene stands and runs a
// frame, so every test begins with a pad in place. Input is static and would carry a held axis
// into the next test, hence the Reset in TearDown. Each change is followed by a frame before
// anything is checked.
class Pad : public PlayerScene {
  protected:
    void SetUp() override {
        PlayerScene::SetUp();
        Input::SetPadConnected(true);
        Frame();
    }
    void TearDown() override {
        Input::Reset();
        PlayerScene::TearDown();
    }
    static void Axis(const char* name, float v) { Input::SetPadAxis(name, v); }
};

// The last row fits a dead zone of 0.24 stretched over the rest of the travel: (0.62 - 0.24) / (1
// - 0.24) = 0.5. The first row has length 0.22 and falls inside it. Direction and knob are checked
// apart because the character gets full speed while the knob shows how far the thumb went.
TEST_F(Pad, TheLeftStickHoldsTheMoveStickPastItsDeadZone) {
    const struct {
        float x, y;  // SDL's axes: y down
        eng::Vec2 moves;
        float knob;  // of the radius
    } cases[] = {
        {0.2f, 0.1f, {0, 0}, 0},     // resting thumbs drift: nothing
        {1, 0, {1, 0}, 1},           // full right
        {0, -1, {0, 1}, 1},          // pushed up is up the screen
        {-0.62f, 0, {-1, 0}, 0.5f},  // half way past the dead zone: full speed, knob halfway
    };
    // Sideways, and on an upright canvas, whose units are larger than canvas points.
    for (bool upright : {false, true}) {
        // Nothing turns the canvas back within a test, so the sideways pass has to come first.
        if (upright) Upright();
        for (const auto& c : cases) {
            SCOPED_TRACE(upright ? "upright" : "sideways");
            Axis("leftx", c.x);
            Axis("lefty", c.y);
            Frame();
            EXPECT_NEAR(mc->CursorPos.x, c.moves.x, 1e-3f) << c.x << "," << c.y;
            EXPECT_NEAR(mc->CursorPos.y, c.moves.y, 1e-3f) << c.x << "," << c.y;
            // Radius and knob offset are both in the canvas's own units, so their ratio holds at
            // either scale.
            float radius = moveStick->Background()->rect().width * 0.5f;
            EXPECT_NEAR(moveStick->Handle()->anchoredPosition.magnitude() / radius, c.knob, 0.01f)
                << "the on-screen stick shows the pad";
            // Centring after each row also proves that the stick lets go completely, to an exact
            // zero.
            Axis("leftx", 0);
            Axis("lefty", 0);
            Frame();
            EXPECT_EQ(mc->CursorPos, (eng::Vec2{0, 0}));
        }
    }
}

TEST_F(Pad, HoldingTheTriggerAimsAndLettingGoAttacks) {
    const struct {
        const char* name;
        float rightx, righty, leftx;
        const char* hold;  // an axis or a button
        eng::Vec2 attacks;
    } cases[] = {
        {"aimed right by the right stick", 1, 0, 0, "righttrigger", {1, 0}},
        {"aimed up, held by the shoulder", 0, -1, 0, "rightshoulder", {0, 1}},
        {"right stick at rest: the way it moves", 0, 0, -1, "righttrigger", {-1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set afresh for each row, so that what an earlier attack left cannot decide whether this
        // one happens.
        mc->ST = 3;
        Axis("rightx", c.rightx);
        Axis("righty", c.righty);
        Axis("leftx", c.leftx);
        // The trigger is an analogue axis and the shoulder a button, so they go in through
        // different Input calls.
        bool axis = std::string(c.hold) == "righttrigger";
        if (axis)
            Axis(c.hold, 1);
        else
            Input::SetPadButton(c.hold, true);
        Frame();
        EXPECT_FALSE(mc->rolling) << "held: aiming, not attacking yet";
        EXPECT_NEAR(mc->AttackPos.x, c.attacks.x, 1e-3f);
        EXPECT_NEAR(mc->AttackPos.y, c.attacks.y, 1e-3f);
        if (axis)
            Axis(c.hold, 0);
        else
            Input::SetPadButton(c.hold, false);
        // The right stick springs back in the same frame as the hold ends, yet the attack must
        // still go where it was last aimed. The left stick stays pushed until after the checks, as
        // the third row takes its aim from it.
        Axis("rightx", 0);
        Axis("righty", 0);
        Frame();
        EXPECT_TRUE(mc->rolling) << "let go: the attack";
        EXPECT_NEAR(attackStick->lastInput().x, c.attacks.x, 1e-3f);
        EXPECT_NEAR(attackStick->lastInput().y, c.attacks.y, 1e-3f);
        Axis("leftx", 0);
        // Time for the roll to end; otherwise the next row would find rolling already true while
        // it only aims.
        Frame(90);
    }
}

TEST_F(Pad, AChargeWeaponChargesWhileTheTriggerIsHeld) {
    mc->WeaponSetting(4);  // the charge rifle
    ASSERT_TRUE(mc->isChargable);
    Axis("righttrigger", 1);
    Frame();
    EXPECT_TRUE(mc->WeaponAni->GetBool("Charging"));
    Axis("righttrigger", 0);
    Frame();
    EXPECT_FALSE(mc->WeaponAni->GetBool("Charging"));
}

TEST_F(Pad, PulledOutMidPressItLetsGoWithoutAttacking) {
    mc->WeaponSetting(4);
    Axis("leftx", 1);
    Axis("righttrigger", 1);
    Frame();
    ASSERT_EQ(mc->CursorPos, (eng::Vec2{1, 0}));
    ASSERT_TRUE(mc->WeaponAni->GetBool("Charging"));
    // Both axes are still pushed when the pad goes, so the zeros below must come from the
    // disconnection and not from a released stick.
    Input::SetPadConnected(false);
    Frame();
    EXPECT_EQ(mc->CursorPos, (eng::Vec2{0, 0})) << "the character stops";
    EXPECT_FALSE(mc->rolling) << "no attack from a lost pad";
    EXPECT_FALSE(mc->WeaponAni->GetBool("Charging"));
    Input::SetPadConnected(true);
    Frame();
    // Set again after the reconnection, so the test does not depend on the old axis value
    // outliving the lost pad.
    Axis("righttrigger", 1);
    Frame();
    EXPECT_TRUE(mc->WeaponAni->GetBool("Charging")) << "plugged in again, it plays at once";
}

TEST_F(Pad, SouthDodgesEastShieldsAndAScreenOnTopBlocksThem) {
    Input::SetPadButton("a", true);
    Frame();
    EXPECT_TRUE(mc->isAvoiding);
    Input::SetPadButton("a", false);
    Input::SetPadButton("b", true);
    Frame();
    // One frame after the press the cooldown has barely run down, so it must still be close to its
    // start.
    EXPECT_GT(attackStick->shieldCooldown, 11.9f);
    Input::SetPadButton("b", false);
    Frame(80);

    eng::GameObject* panel = scene().Create("Panel", canvas->transform());
    auto* rect = panel->AddComponent<eng::RectTransform>();
    // Anchors from corner to corner and no extra size make the panel cover the whole canvas,
    // sticks and buttons included.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    panel->AddComponent<eng::Image>();
    // The exact comparison needs the cooldown to stand still during the blocked frame; a dodge
    // that got through would change it.
    float dodgeBefore = attackStick->gurugiCooldown;
    Input::SetPadButton("a", true);
    Axis("leftx", 1);
    Axis("righttrigger", 1);
    Frame();
    EXPECT_EQ(attackStick->gurugiCooldown, dodgeBefore);
    EXPECT_EQ(mc->CursorPos, (eng::Vec2{0, 0}));
    EXPECT_EQ(attackStick->currentInput(), (eng::Vec2{0, 0})) << "the attack stick is not held";
}

}  // namespace
}  // namespace player_test
