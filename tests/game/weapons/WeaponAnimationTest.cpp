// The weapons' animations: the charge that ends in Charged, its cancel, and the reload
// that ends in Reloaded.
#include "engine/anim/Animator.h"
#include "tests/game/player/PlayerScene.h"

namespace weapons_test {
namespace {

// The tests hold or release the attack stick, or start a reload, and step frames until the
// weapon's animation changes the character's state. Charging ends in the ischarged flag, which a
// release then spends on an attack, while an early release cancels the charge. Equipping through
// WeaponSetting comes first in each case.
class WeaponAnimation : public player_test::PlayerScene {
  protected:
    // Frames until the character is charged (at most `limit`).
    int FramesToCharge(int limit) {
        // Counts from 1, so the result is the number of frames stepped. The -1 on a timeout fails
        // the callers' comparisons.
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (mc->ischarged) return i;
        }
        return -1;
    }
};

TEST_F(WeaponAnimation, HoldingTheAttackStickChargesAtTheChargeSpeed) {
    const struct {
        int code;
        float speed;
        int frames;
    } cases[] = {{2, 1, 61}, {4, 1, 61}, {24, 1.2f, 51}};
    // The time shrinks with the speed: 61 / 1.2 is about 51 frames.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        gm->chargespeed = c.speed;
        mc->WeaponSetting(c.code);
        mc->ischarged = false;
        Press(attackStick, 0.5f, 0);
        EXPECT_TRUE(mc->WeaponAni->GetBool("Charging"));
        int frames = FramesToCharge(90);
        EXPECT_NEAR(frames, c.frames, 2);
        EXPECT_FALSE(mc->WeaponAni->GetBool("Charging"));
        EXPECT_TRUE(mc->WeaponT->Find("Glow")->gameObject()->activeSelf());
        // Enough stamina for the attack, so that the release is not refused for lack of it.
        mc->ST = 3;
        Release(attackStick);
        EXPECT_FALSE(mc->ischarged);  // the attack used the charge
        Frame(30);
        EXPECT_EQ(mc->WeaponAni->currentStateName(), "Idle");
        EXPECT_FALSE(mc->WeaponT->Find("Glow")->gameObject()->activeSelf());
    }
}

TEST_F(WeaponAnimation, ALeftoverCancelDoesNotCutTheNextCharge) {
    mc->WeaponSetting(2);
    Press(attackStick, 0.5f, 0);
    ASSERT_GT(FramesToCharge(90), 0);
    Release(attackStick);
    Frame(30);
    Press(attackStick, 0.5f, 0);
    // A charge cut off would give -1 and a leftover one would finish early; both fail against 50.
    EXPECT_GT(FramesToCharge(90), 50);
}

TEST_F(WeaponAnimation, ReleasingEarlyCancelsTheCharge) {
    mc->WeaponSetting(4);
    Press(attackStick, 0.5f, 0);
    Frame(30);
    mc->ST = 3;
    Release(attackStick);
    EXPECT_EQ(ToastMessageManager::TakeSent().back(), "Insufficient Gauge.");
    Frame();
    EXPECT_EQ(mc->WeaponAni->currentStateName(), "Idle");
    // Together with the 30 frames held, this outlasts a full charge of about 61.
    Frame(60);
    EXPECT_FALSE(mc->ischarged);
}

TEST_F(WeaponAnimation, TheReloadAnimationRefillsTheMagazineAtItsEnd) {
    mc->WeaponSetting(6);
    mc->mybullet = 3;
    mc->Reload();
    // The refill must fall after frame 29 and by frame 32.
    Frame(29);
    EXPECT_EQ(mc->mybullet, 3u);
    Frame(3);
    EXPECT_EQ(mc->mybullet, 10u);
}

}  // namespace
}  // namespace weapons_test
