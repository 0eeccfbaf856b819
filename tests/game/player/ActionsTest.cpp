// The attack per weapon kind, the dodge, the shield and the reload.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/player/changemyrotation.h"
#include "game/projectiles/BulletType3.h"
#include "tests/game/player/PlayerScene.h"

namespace player_test {
namespace {

// Starts the character's Roll, Avoid and Defence routines directly, steps frames and checks
// stamina, magazine, bullets, velocity and flags. A routine runs up to its first wait as soon as
// it is started, which is why costs, impulses and first bullets are checked before a frame passes.
// WeaponSetting() picks the weapon and comes before any change to the magazine or the charge. The
// character keeps its state from one case to the next, so the loops refill stamina and clear
// bullets, position or velocity themselves.
class Actions : public PlayerScene {
  protected:
    // Aims the weapon along `dir` without attacking.
    void Aim(eng::Vec2 dir) {
        Press(attackStick, dir.x * 0.5f, dir.y * 0.5f);
        attackStick->OnPointerUp(At(attackStick, 0, 0));
        // Letting go of the stick may start an attack. A routine stopped midway cannot tidy up
        // after itself, so the flag and the velocity are cleared by hand and just the aim remains.
        mc->StopAllRoutines();
        mc->rolling = false;
        body->SetVelocity({0, 0});
    }
    void Attack(eng::Vec2 dir) { mc->StartRoutine(mc->Roll(dir)); }
    std::vector<BulletType3*> Bullets() { return scene().FindObjectsOfType<BulletType3>(); }
    std::string LastToast() {
        // Taking the toasts also empties the list, so a later call sees new ones only.
        auto sent = ToastMessageManager::TakeSent();
        return sent.empty() ? "" : sent.back();
    }
};

struct RollCase {
    const char* what;
    int code;
    float st;
    int magazine;  // -1: full
    bool charged;
    float stAfter;
    const char* toast;
    size_t bullets;
    bool rolling;
    float speed;  // right after the start, before any frame
};

TEST_F(Actions, EachWeaponKindAttacksItsOwnWay) {
    // A lance needs a full point of stamina: 1.0 drops to 0, while 0.99 is refused and kept. An
    // empty shotgun still pays its point, and the charge rifle pays two, 3 to 1, even when it
    // lacks a charge. The pistol pays nothing. A charge lifts the hammer's speed from 18 to 45.
    const RollCase cases[] = {
        {"lance", 0, 1.0f, -1, false, 0.0f, "", 0, true, 36},
        {"lance short of stamina", 0, 0.99f, -1, false, 0.99f, "Not Enough Stamina.", 0, false, 0},
        {"axe", 1, 3, -1, false, 2, "", 0, true, 18},
        {"sword", 5, 3, -1, false, 2, "", 0, true, 43.2f},
        {"hammer", 2, 3, -1, false, 2, "", 0, true, 18},
        {"charged hammer", 2, 3, -1, true, 2, "", 0, true, 45},
        {"pistol never short of stamina", 6, 0, -1, false, 0, "", 1, false, 0},
        {"pistol with an empty magazine", 6, 0, 0, false, 0, "Reloading.", 0, false, 0},
        {"shotgun", 3, 3, -1, false, 2, "", 5, false, 0},
        {"shotgun with an empty magazine", 3, 3, 0, false, 2, "Reloading.", 0, false, 0},
        {"rifle", 7, 3, -1, false, 2, "", 1, false, 0},
        {"charge rifle without a charge", 4, 3, -1, false, 1, "Insufficient Gauge.", 0, false, 0},
        {"charged charge rifle", 4, 3, -1, true, 1, "", 0, false, 0},
        {"no weapon kind: the charge rifle's stamina", 8, 3, -1, false, 1, "", 0, false, 0},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.what);
        mc->WeaponSetting(c.code);
        // The magazine is unsigned, so the -1 that stands for full must not be written to it.
        if (c.magazine >= 0) mc->mybullet = static_cast<uint32_t>(c.magazine);
        mc->ischarged = c.charged;
        mc->ST = c.st;
        ToastMessageManager::TakeSent();
        for (BulletType3* b : Bullets()) eng::Destroy(b->gameObject());
        Frame();
        // Set a second time because the frame just stepped may have changed the stamina, and 0.99
        // against 1.0 decides a case.
        mc->ST = c.st;
        Attack({1, 0});
        EXPECT_NEAR(mc->ST, c.stAfter, 1e-5f);
        EXPECT_EQ(LastToast(), c.toast);
        EXPECT_EQ(Bullets().size(), c.bullets);
        EXPECT_EQ(mc->rolling, c.rolling);
        EXPECT_NEAR(body->velocity().magnitude(), c.speed, 1e-3f);
        if (c.charged) {
            EXPECT_FALSE(mc->ischarged);
        }
        // Forty frames outlast the 18 of a dash, so the next case starts with no action under way.
        Frame(40);
        EXPECT_FALSE(mc->rolling);
        mc->transform()->SetPosition({0, 0, 0});
        body->SetVelocity({0, 0});
    }
}

struct TrailCase {
    eng::Vec2 dir;
    eng::Vec2 offset;  // of the dash effect from the character
};

TEST_F(Actions, TheDashEffectTrailsBehindTheCharacter) {
    // The offset turns with the aim: (-0.89, 0.38) for right becomes (-0.38, -0.89) for up, a
    // quarter turn. Left is the exception, a mirror image of right, so the effect stays 0.38 above
    // the character instead of falling below it.
    const TrailCase cases[] = {{{-1, 0}, {0.89f, 0.38f}},
                               {{1, 0}, {-0.89f, 0.38f}},
                               {{0, 1}, {-0.38f, -0.89f}},
                               {{0, -1}, {0.38f, 0.89f}}};
    mc->WeaponSetting(0);
    for (const TrailCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir.x << "," << c.dir.y);
        // A start away from the origin tells an offset from a world position: a dash to the right
        // puts the effect at (0.11, 2.38).
        mc->transform()->SetPosition({1, 2, 0});
        mc->ST = 3;
        Attack(c.dir);
        eng::Transform* effect = player->transform()->Find("AttackEffect");
        ASSERT_NE(effect, nullptr);
        EXPECT_NEAR(effect->position().x, 1 + c.offset.x, 1e-4f);
        EXPECT_NEAR(effect->position().y, 2 + c.offset.y, 1e-4f);
        Frame(40);
        body->SetVelocity({0, 0});
    }
}

TEST_F(Actions, AChargedHammerDoublesTheNextHitOnly) {
    mc->WeaponSetting(2);
    mc->ischarged = true;
    Attack({1, 0});
    EXPECT_EQ(mc->weaponStats().damagemultiplier, 2);
    Frame(20);
    // The attack has already spent ischarged, so the multiplier alone carries the charge until
    // something is hit.
    EXPECT_EQ(mc->weaponStats().damagemultiplier, 2);  // kept until a dash hits
}

struct BulletCase {
    int code;
    size_t count;
    int damage;
    float pull;
};

TEST_F(Actions, GunsFireBulletsOfTheirRank) {
    // Codes with the same last digit fire alike and differ in damage: 6 and 26 both send one
    // bullet with pull 2, for 9 and 17 damage.
    const BulletCase cases[] = {{26, 1, 17, 2}, {6, 1, 9, 2}, {13, 5, 7, 2},
                                {3, 5, 5, 2},   {7, 1, 6, 1}, {27, 1, 12, 1}};
    for (const BulletCase& c : cases) {
        SCOPED_TRACE(c.code);
        for (BulletType3* b : Bullets()) eng::Destroy(b->gameObject());
        Frame();
        mc->WeaponSetting(c.code);
        mc->ST = 3;
        Attack({1, 0});
        auto bullets = Bullets();
        ASSERT_EQ(bullets.size(), c.count);
        for (BulletType3* b : bullets) {
            EXPECT_EQ(b->damage, c.damage);
            EXPECT_FLOAT_EQ(b->pullpowermultiplier, c.pull);
        }
        // A rifle goes on firing its burst over later frames, which would add bullets to the next
        // case's count.
        mc->StopAllRoutines();
    }
}

TEST_F(Actions, BulletsLeaveOneUnitAheadAlongTheAim) {
    mc->WeaponSetting(3);
    // The aim is set before the attack because the bullets start one unit along it, here at (0,
    // 1).
    Aim({0, 1});
    Attack({0, 1});
    auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 5u);
    // The fan: -15, -7.5, 0, 7.5 and 15 degrees about straight up.
    std::vector<float> headings;
    for (BulletType3* b : bullets) {
        eng::Vec3 p = b->transform()->position();
        EXPECT_NEAR(p.x, 0, 1e-4f);
        EXPECT_NEAR(p.y, 1, 1e-4f);
        eng::Vec3 along = b->transform()->right();
        headings.push_back(std::atan2(along.y, along.x) * eng::kRad2Deg);
    }
    // Compared in the order the bullets are found, so the fan has to be fired from its lowest
    // angle to its highest.
    const float expected[] = {75, 82.5f, 90, 97.5f, 105};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(headings[i], expected[i], 0.01f);
}

TEST_F(Actions, ARifleBurstFromTheLastRoundThenReloads) {
    mc->WeaponSetting(7);
    // One round is enough for the whole burst: the two later bullets still come, and the count
    // stops at 0.
    mc->mybullet = 1;
    Attack({1, 0});
    EXPECT_EQ(Bullets().size(), 1u);
    Frame(6);
    EXPECT_EQ(Bullets().size(), 1u);
    // The counts are read at frames 6, 18 and 30, so the second bullet falls between the first two
    // readings and the third between the last two.
    Frame(12);
    EXPECT_EQ(Bullets().size(), 2u);
    Frame(12);
    EXPECT_EQ(Bullets().size(), 3u);
    EXPECT_EQ(mc->mybullet, 0u);
    // The check comes after the burst (0.6 s); the reload animation starts 0.5 s later.
    Frame(6 + 28);
    // This is frame 64. The reload is due after 0.6 + 0.5 = 1.1 s, or 66 frames, so it shows at
    // frame 68 but not yet here.
    EXPECT_NE(mc->WeaponAni->currentStateName(), "Reload");
    Frame(4);
    EXPECT_EQ(mc->WeaponAni->currentStateName(), "Reload");
    EXPECT_EQ(mc->mybullet, 0u);
    Frame(34);
    EXPECT_EQ(mc->mybullet, 5u);
}

TEST_F(Actions, TheMagazineRefillsAfterItRunsEmptyEvenWithoutTheAnimation) {
    mc->WeaponSetting(3);
    Attack({1, 0});
    // The magazine holds a single round, and the five bullets of one shot use it up together.
    EXPECT_EQ(mc->mybullet, 0u);
    mc->WeaponAni->SetController(nullptr);  // no reload animation to call Reloaded
    Frame(60);
    EXPECT_EQ(mc->mybullet, 0u);
    // 1.02 s is a little over 61 frames, so the refill lies between the readings at 60 and 63.
    Frame(3);
    EXPECT_EQ(mc->mybullet, 1u);  // ReloadConfirm, 1.02 s after
}

TEST_F(Actions, ADashThatMeetsNothingEndsAfterEighteenFrames) {
    mc->WeaponSetting(0);
    Aim({0, 1});
    Attack({0, 1});
    EXPECT_EQ(mc->weaponStats().AttackingPos, (eng::Vec2{0, 1}));
    // Half a stick's travel still gives a full-length aim, so AttackingPos ends as (-1, 0) once
    // the dash is over.
    Drag(attackStick, -0.5f, 0);  // the aim turns during the dash
    Frame(17);
    EXPECT_TRUE(mc->rolling);
    EXPECT_TRUE(mc->MyAni->GetBool("Roll"));
    Frame();
    EXPECT_FALSE(mc->rolling);
    EXPECT_FALSE(mc->MyAni->GetBool("Roll"));
    EXPECT_EQ(mc->weaponStats().AttackingPos, (eng::Vec2{-1, 0}));
}

TEST_F(Actions, DodgeIsThirtyFiveFramesWithoutColliders) {
    auto colliders = [&] { return player->GetComponentsInChildren<eng::Collider2D>(true); };
    // With no colliders the loops below would pass without checking anything.
    ASSERT_FALSE(colliders().empty());
    mc->CursorPos = {1, 0};
    mc->StartRoutine(mc->Avoid());
    EXPECT_NEAR(body->velocity().x, 12.5f, 1e-4f);
    EXPECT_FLOAT_EQ(mc->ST, 2);
    // The stick is let go so that walking adds nothing to the dodge, whose direction was taken at
    // the start.
    mc->CursorPos = {0, 0};
    for (int frame = 1; frame <= 34; ++frame) {
        Frame();
        for (eng::Collider2D* c : colliders()) EXPECT_FALSE(c->enabled()) << "frame " << frame;
        EXPECT_TRUE(mc->isAvoiding);
    }
    Frame();
    for (eng::Collider2D* c : colliders()) EXPECT_TRUE(c->enabled());
    EXPECT_FALSE(mc->isAvoiding);
    // The animator flag outlives the dodge by one frame.
    EXPECT_TRUE(mc->MyAni->GetBool("Realroll"));
    Frame();
    EXPECT_FALSE(mc->MyAni->GetBool("Realroll"));
}

// How long a dash or a dodge lasts and how far it carries the character, in frames of
// 1/fps s: from the start until the action is over, then on for a second until the body
// stands still.
struct Travel {
    float seconds = 0;
    float distance = 0;
};

Travel Measure(MoveCharacter& mc, bool dodge, int fps) {
    const double dt = 1.0 / fps;
    // One frame at the new length runs before the reset, so whatever it moves is not measured.
    eng::Engine::Frame(dt);
    mc.transform()->SetPosition({0, 0, 0});
    mc.GetComponent<eng::Rigidbody2D>()->SetVelocity({0, 0});
    mc.ST = 3;
    if (dodge) {
        mc.CursorPos = {1, 0};
        mc.StartRoutine(mc.Avoid());
        mc.CursorPos = {0, 0};
    } else {
        mc.StartRoutine(mc.Roll({1, 0}));
    }
    Travel t;
    // The loop ends when the routine clears its flag. An action that was refused never sets it,
    // which leaves the time at 0.
    while (dodge ? mc.isAvoiding : mc.rolling) {
        eng::Engine::Frame(dt);
        t.seconds += static_cast<float>(dt);
    }
    // As many frames as the rate make one second, whatever the rate.
    for (int i = 0; i < fps; ++i) eng::Engine::Frame(dt);
    t.distance = mc.transform()->position().x;
    return t;
}

TEST_F(Actions, DashAndDodgeLastAsLongAndCarryAsFarAtAnyFrameRate) {
    mc->WeaponSetting(0);
    for (bool dodge : {false, true}) {
        SCOPED_TRACE(dodge ? "dodge" : "dash");
        const Travel fast = Measure(*mc, dodge, 60);
        // Guards against a refused action: two journeys of zero length would agree at each frame
        // rate and prove nothing.
        ASSERT_GT(fast.distance, 1);
        for (int fps : {30, 20}) {
            SCOPED_TRACE(testing::Message() << fps << " frames a second");
            const Travel slow = Measure(*mc, dodge, fps);
            // An action ends on a whole frame, so its length may be off by one slow frame: 0.033 s
            // at 30 frames a second, 0.05 s at 20.
            EXPECT_NEAR(slow.seconds, fast.seconds, 1.0f / static_cast<float>(fps));
            EXPECT_NEAR(slow.distance, fast.distance, fast.distance * 0.03f);
        }
    }
}

TEST_F(Actions, ADodgeOnTheSpotHasNoImpulse) {
    // A zero direction must give a zero impulse, not a division by its length, and the dodge still
    // begins.
    mc->CursorPos = {0, 0};
    mc->StartRoutine(mc->Avoid());
    EXPECT_EQ(body->velocity(), (eng::Vec2{0, 0}));
    EXPECT_TRUE(mc->isAvoiding);
}

TEST_F(Actions, TheShieldHoldsTheBodyStillForASecondAfterHalfASecond) {
    mc->StartRoutine(mc->Defence());
    EXPECT_NE(player->transform()->Find("ShieldEffect"), nullptr);
    Frame(29);
    EXPECT_EQ(body->bodyType, eng::RigidbodyType2D::Dynamic);
    // Half a second is 30 frames, so readings at 29 and 31 enclose the change.
    Frame(2);
    EXPECT_EQ(body->bodyType, eng::RigidbodyType2D::Static);
    EXPECT_TRUE(mc->ShieldOngoingEffect->activeSelf());
    body->AddForce({50, 0}, eng::ForceMode2D::Impulse);
    eng::Vec3 before = pos();
    mc->CursorPos = {1, 0};
    Frame(10);
    EXPECT_GT(pos().x, before.x);  // the stick still walks it
    mc->CursorPos = {0, 0};
    // The stillness should run from frame 30 to frame 90; this brings the count to 89, and two
    // more frames pass the end.
    Frame(48);
    EXPECT_EQ(body->bodyType, eng::RigidbodyType2D::Static);
    Frame(2);
    EXPECT_EQ(body->bodyType, eng::RigidbodyType2D::Dynamic);
    EXPECT_FALSE(mc->ShieldOngoingEffect->activeSelf());
}

}  // namespace
}  // namespace player_test
