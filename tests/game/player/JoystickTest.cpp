// The sticks: input shaping, the knob, the aim, the stun and freeze, the buttons' lockouts.
#include <algorithm>
#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/hazards/WindTrap.h"
#include "game/player/changemyrotation.h"
#include "tests/game/player/PlayerScene.h"

namespace player_test {
namespace {

// Plays the two sticks through Press, Drag and Release, with offsets given as fractions of the
// base's radius, and reads what reaches the character: CursorPos for walking, AttackPos for the
// aim, and an attack when the attack stick is let go. Press and Release step no frame, so stamina
// can be compared exactly around them. Dodge and shield are called on the attack stick, which
// holds their cooldowns. Stun and freeze are static and stop drags, but a release gets through
// both.
class Sticks : public PlayerScene {};

TEST_F(Sticks, AnyTouchAwayFromTheCentreGivesAFullDirection) {
    Press(moveStick, 0.3f, 0);
    EXPECT_EQ(moveStick->currentInput(), (eng::Vec2{1, 0}));
    EXPECT_EQ(mc->CursorPos, (eng::Vec2{1, 0}));
    // The distance from the centre does not matter, only the direction: 0.05 of the radius already
    // gives full input. Only the exact centre gives none.
    Drag(moveStick, 0, -0.05f);
    EXPECT_NEAR(mc->CursorPos.y, -1, 1e-5f);
    Drag(moveStick, 0, 0);
    EXPECT_EQ(moveStick->lastInput(), (eng::Vec2{0, 0}));
    Release(moveStick);
    EXPECT_EQ(mc->CursorPos, (eng::Vec2{0, 0}));
}

// Beyond 0.8 the knob snaps to the rim, so 0.9 is drawn at 1.0 and 1.6 is held there too. Up to
// and including 0.8 it stays under the finger. This concerns the drawing only, not the input.
TEST_F(Sticks, KnobJumpsToTheRimBeyondEightTenths) {
    eng::RectTransform* knob = moveStick->Handle();
    float radius = moveStick->Background()->rect().size().x * 0.5f;
    const struct {
        float at, knobAt;
    } cases[] = {{0.9f, 1.0f}, {0.5f, 0.5f}, {0.79f, 0.79f}, {0.8f, 0.8f}, {1.6f, 1.0f}};
    // Sideways, and on an upright canvas, whose units are larger than canvas points.
    for (bool upright : {false, true}) {
        if (upright) Upright();
        for (const auto& c : cases) {
            // Exactly at eight tenths, an upright canvas's scale may round either way.
            if (upright && c.at == 0.8f) continue;
            Press(moveStick, c.at, 0);
            EXPECT_NEAR(knob->anchoredPosition.x, c.knobAt * radius, 1e-3f)
                << c.at << (upright ? " upright" : "");
            Release(moveStick);
            EXPECT_EQ(knob->anchoredPosition, (eng::Vec2{0, 0}));
        }
    }
}

// A stick direction of length 1 with the weapon rotation and flip it should give.
struct AimCase {
    eng::Vec2 dir;
    float zDegrees;  // as Euler angles report them, 0..360
    bool flipped;
};

// The weapon's zero rotation points left, so the angle is that of the stick minus 180: for (0.6,
// 0.8) it is 53.13 - 180 = -126.87, reported as 233.13. Aiming right also flips the sprite.
TEST_F(Sticks, AimTurnsTheWeaponTowardsTheStick) {
    const AimCase cases[] = {
        {{-1, 0}, 0, false}, {{1, 0}, 180, true}, {{0.6f, 0.8f}, 360 - 126.87f, true}};
    auto* weaponSR = mc->WeaponT->gameObject()->GetComponent<eng::SpriteRenderer>();
    for (const AimCase& c : cases) {
        Press(attackStick, c.dir.x * 0.5f, c.dir.y * 0.5f);
        EXPECT_NEAR(changemyrotation::CursorPos.eulerAngles().z, c.zDegrees, 0.01f)
            << c.dir.x << "," << c.dir.y;
        EXPECT_EQ(weaponSR->flipY, c.flipped);
        EXPECT_NEAR(mc->AttackPos.x, c.dir.x, 1e-5f);
        EXPECT_NEAR(mc->AttackPos.y, c.dir.y, 1e-5f);
        // Letting go attacks, so the frames after it give the dash time to run before the next
        // aim.
        attackStick->OnPointerUp(At(attackStick, 0, 0));
        Frame(40);
    }
}

// The angle in degrees of the turn from one rotation to another.
float TurnBetween(eng::Quat a, eng::Quat b) {
    // The dot product of two unit quaternions is the cosine of half the turn. Its sign is dropped
    // because a quaternion and its negative are the same rotation.
    float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    // Rounding can lift the dot product just above 1, where acos would return NaN.
    return 2 * std::acos(std::min(dot, 1.0f)) * eng::kRad2Deg;
}

TEST_F(Sticks, TheWeaponEasesTowardsTheAim) {
    Drag(attackStick, 1, 0);
    Frame();
    // A fifth of the way per frame: the first frame turns it a little over 28 degrees.
    EXPECT_NEAR(TurnBetween(mc->WeaponT->rotation(), eng::Quat::identity()), 28.07f, 0.1f);
    Frame(60);
    EXPECT_NEAR(TurnBetween(mc->WeaponT->rotation(), changemyrotation::CursorPos), 0, 0.1f);
}

TEST_F(Sticks, ReleasingTheAttackStickAttacksInTheLastDirection) {
    mc->ST = 3;
    Press(attackStick, 0.2f, 0);
    Release(attackStick);
    EXPECT_FLOAT_EQ(mc->ST, 2);
    EXPECT_TRUE(mc->rolling);
    EXPECT_GT(body->velocity().x, 0);
    Frame();
    // A second release while the first dash runs starts a second attack.
    Press(attackStick, -0.2f, 0);
    Release(attackStick);
    // One frame of regeneration took 2 to 2.0084 before the second attack cost 1.
    EXPECT_NEAR(mc->ST, 1.0084f, 1e-4f);
}

TEST_F(Sticks, ATapAtTheCentreStillAttacksWithNoDirection) {
    Press(attackStick, 0, 0);
    Release(attackStick);
    EXPECT_TRUE(mc->rolling);
    EXPECT_NEAR(body->velocity().magnitude(), 0, 1e-4f);
    // Only the wind pushes such a dash: 40 x 0.007 per unit of wind, then the first 0.9.
    Frame(20);
    // Ten units of wind give 40 x 0.07 x 0.9 = 2.52 along x, with no stick direction to add to it.
    WindTrap::windXinfluence = 10;
    Press(attackStick, 0, 0);
    Release(attackStick);
    EXPECT_NEAR(body->velocity().x, 40 * 0.07f * 0.9f, 1e-4f);
    EXPECT_NEAR(body->velocity().y, 0, 1e-4f);
}

// A stun keeps the aim and the walking direction at their old values, but the stick goes on
// recording where the finger is. The release therefore attacks to the left although AttackPos
// still points right.
TEST_F(Sticks, WhileStunnedDragsDoNothingButReleasesStillWork) {
    Press(attackStick, 0.5f, 0);
    Drag(moveStick, 0, 1);
    Joystick::Stun = 1;
    Frame();
    EXPECT_EQ(attackStick->GetComponent<eng::Image>()->color, (eng::Color{0, 0, 0, 1}));
    Drag(attackStick, -0.5f, 0);
    Drag(moveStick, 1, 0);
    EXPECT_EQ(mc->AttackPos, (eng::Vec2{1, 0}));
    EXPECT_EQ(mc->CursorPos, (eng::Vec2{0, 1}));
    eng::Vec3 before = pos();
    Frame();
    EXPECT_EQ(pos(), before);  // stunned: no walking
    Release(moveStick);
    EXPECT_EQ(mc->CursorPos, (eng::Vec2{0, 0}));
    float st = mc->ST;
    Release(attackStick);
    EXPECT_FLOAT_EQ(mc->ST, st - 1);
    EXPECT_LT(body->velocity().x, 0);  // the last stick direction, not the aim
}

// Each stick takes off the frame time, so 30 frames remove 30 x 2 / 60 = 1 second. The two further
// frames absorb rounding, after which the value is exactly 0 and the stick has its colour back.
TEST_F(Sticks, TwoSticksRunTheStunDownTwiceAsFast) {
    Joystick::Stun = 1;
    Frame(30);
    EXPECT_LE(Joystick::Stun, 1e-4f);
    Frame(2);
    EXPECT_EQ(Joystick::Stun, 0);
    EXPECT_EQ(attackStick->GetComponent<eng::Image>()->color, (eng::Color{1, 1, 1, 1}));
}

// Unlike a stun, the freeze also stops the stick from recording the drag, so the release attacks
// upwards, as first pressed.
TEST_F(Sticks, WhileFrozenDragsAreIgnoredAndAReleaseUsesTheEarlierDirection) {
    Press(attackStick, 0, 0.5f);
    Mob::allstoptime = 1;
    Drag(attackStick, 0.5f, 0);
    EXPECT_EQ(attackStick->lastInput(), (eng::Vec2{0, 1}));
    Release(attackStick);
    EXPECT_TRUE(mc->rolling);
    EXPECT_GT(body->velocity().y, 0);
}

// A refused dodge must not start the lockout, or a player short of stamina would be made to wait
// for nothing.
TEST_F(Sticks, DodgeNeedsOneStaminaAndLocksForASecond) {
    mc->ST = 0.99f;
    attackStick->gurugi();
    EXPECT_FALSE(mc->isAvoiding);
    EXPECT_EQ(attackStick->gurugiCooldown, 0);
    EXPECT_EQ(ToastMessageManager::TakeSent(), std::vector<std::string>{"Not Enough Stamina"});
    mc->ST = 1.0f;
    attackStick->gurugi();
    EXPECT_TRUE(mc->isAvoiding);
    EXPECT_FLOAT_EQ(attackStick->gurugiCooldown, 1);
    EXPECT_NEAR(mc->ST, 0, 1e-6f);
    // Stamina at its capacity cannot regenerate, so any change seen below comes from a dodge.
    mc->ST = 3;
    Frame(30);
    attackStick->gurugi();  // locked
    EXPECT_FLOAT_EQ(mc->ST, 3);
    // 30 + 31 frames are just over the one second of the lockout.
    Frame(31);
    attackStick->gurugi();
    EXPECT_FLOAT_EQ(mc->ST, 2);
}

TEST_F(Sticks, ShieldLocksForTwelveSeconds) {
    attackStick->shield();
    Frame(11 * 60);
    attackStick->shield();  // 11 s later: still locked
    // An accepted shield turns the body static from 0.5 s to 1.5 s after the call. It is still
    // dynamic 35 frames on, so the call was refused.
    Frame(35);
    EXPECT_EQ(body->bodyType, eng::RigidbodyType2D::Dynamic);
    // 660 + 35 + 60 frames are about 12.6 s, past the lockout.
    Frame(60);
    attackStick->shield();
    EXPECT_FLOAT_EQ(attackStick->shieldCooldown, 12);
    Frame(31);
    EXPECT_EQ(body->bodyType, eng::RigidbodyType2D::Static);
}

TEST_F(Sticks, ButtonsCallTheStickAndShowTheirLockout) {
    eng::GameObject* dodge = scene().Find("DodgeButton");
    ASSERT_NE(dodge, nullptr);
    dodge->GetComponent<eng::Button>()->onClick();
    EXPECT_TRUE(mc->isAvoiding);
    Frame();
    auto* sweep = dodge->transform()->Find("Lockout")->gameObject()->GetComponent<eng::Image>();
    // The sweep shows the share of the lockout still to run, 59/60 after one frame.
    EXPECT_NEAR(sweep->fillAmount, 1 - 1 / 60.0f, 1e-3f);
    Frame(60);
    EXPECT_EQ(sweep->fillAmount, 0);
}

TEST_F(Sticks, SnappingFollowsTheStickPack) {
    moveStick->SetSnapX(true);
    moveStick->SetSnapY(true);
    const struct {
        eng::Vec2 at;
        float h, v;
    } cases[] = {{{0.1f, 0.9f}, 0, 1}, {{0.9f, 0.1f}, 1, 0}, {{-0.6f, -0.6f}, -1, -1}};
    for (const auto& c : cases) {
        Press(moveStick, c.at.x, c.at.y);
        EXPECT_EQ(moveStick->Horizontal(), c.h);
        EXPECT_EQ(moveStick->Vertical(), c.v);
        Release(moveStick);
    }
    // With the vertical axis off, 0.9 is dropped before the direction is worked out, so a sideways
    // 0.1 counts in full, where the first row above gave 0.
    moveStick->SetAxisOptions(AxisOptions::Horizontal);
    Press(moveStick, 0.1f, 0.9f);
    EXPECT_EQ(moveStick->Horizontal(), 1);
    Release(moveStick);
}

}  // namespace
}  // namespace player_test
