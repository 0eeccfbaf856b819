// The round traps at work: the wind's sway and push, the laser's aim and shot, the gun
// flower's turn and bullets.
#include <cmath>
#include <vector>

#include "HazardScene.h"
#include "content/hazards/HazardContent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "game/hazards/Gunflower.h"
#include "game/hazards/WindTrap.h"
#include "game/hazards/beam.h"
#include "game/hazards/lasertrap.h"
#include "game/projectiles/BulletType2.h"

namespace hazards_test {
namespace {

// Puts one trap from its content template into the arena, steps frames at 60 Hz and reads the
// effect back from the trap, from the player's position and points, or from the static wind
// influence. The headings are not known beforehand, so turning is checked by the ratio of
// successive steps, and the player is moved onto or beside the line of fire after the aim has
// settled. LaserTest adds the waiting and the geometry for this. Frame counts are part of what is
// tested, so an extra Frame call shifts the checks after it.
class RoundTrapsTest : public HazardScene {};

TEST_F(RoundTrapsTest, TheWindStartsAtItsDrawSwaysBackAfterFortySecondsAndDiesWithItsTrap) {
    eng::GameObject* wind =
        eng::Instantiate(content::WindTrapTemplate(), {0, 6.45f, 0}, eng::Quat::Euler(90, 0, 0));
    auto* motes = wind->GetComponent<eng::ParticleSystem>();
    Frame();
    const float w0 = WindTrap::windXinfluence;
    EXPECT_LE(std::fabs(w0), 2.7f);
    EXPECT_FLOAT_EQ(motes->velocityOverLifetimeX, w0) << "the motes drift with the wind";

    // Both bounds begin at the drawn value. A whole sway passes both extremes wherever it starts,
    // so these frames must reach -2.7 and 2.7 and end near w0 again.
    float lo = w0, hi = w0;
    for (int i = 0; i < 2401; ++i) {  // 40.02 s: one whole sway
        Frame();
        lo = std::min(lo, WindTrap::windXinfluence);
        hi = std::max(hi, WindTrap::windXinfluence);
    }
    EXPECT_NEAR(lo, -2.7f, 0.01f);
    EXPECT_NEAR(hi, 2.7f, 0.01f);
    EXPECT_NEAR(WindTrap::windXinfluence, w0, 0.02f);
    EXPECT_FLOAT_EQ(motes->velocityOverLifetimeX, WindTrap::windXinfluence);

    // The influence is static and would outlast the trap object if the trap's end did not put it
    // back to zero.
    eng::Destroy(wind);
    Frame();
    EXPECT_EQ(WindTrap::windXinfluence, 0);
}

TEST_F(RoundTrapsTest, AStandingPlayerDriftsWithTheWind) {
    eng::GameObject* wind =
        eng::Instantiate(content::WindTrapTemplate(), {0, 6.45f, 0}, eng::Quat::Euler(90, 0, 0));
    Frame();
    PlacePlayer(0, 0);
    // Each frame the wind moves the player w x 5 x dt x dt x 4.5: it counts dt twice.
    float expected = 0;
    for (int i = 0; i < 60; ++i) {
        // 1/3600 is dt x dt. A steady wind of 2.7 would give 2.7 x 5 x 4.5 / 3600 = 0.0169 a
        // frame, about one unit over the 60 frames.
        expected += WindTrap::windXinfluence * 5 * 4.5f / 3600;
        Frame();
    }
    float x = player->transform()->position().x;
    EXPECT_NEAR(x, expected, 0.01f);
    EXPECT_GT(std::fabs(x), 0.0f);
    eng::Destroy(wind);
}

class LaserTest : public HazardScene {
  protected:
    // The half turn about y flips the trap's local x, so one template serves both sides. It also
    // points local z to -z, which is how a test can tell the sides apart.
    lasertrap* Place(bool left) {
        eng::GameObject* go = eng::Instantiate(
            content::LaserTrapTemplate(), left ? eng::Vec3{-8.58f, 0, 0} : eng::Vec3{8.58f, 0, 0},
            left ? eng::Quat::Euler(0, 180, 0) : eng::Quat::identity());
        return go->GetComponent<lasertrap>();
    }
    // Runs frames until the trap's next StartBeam has begun a firing cycle.
    void UntilCycleStarts(lasertrap* trap) {
        // Waits out a beam that is still burning first, so that the caution seen next belongs to a
        // fresh cycle. Each wait is capped at 600 frames, so a trap that never gets there cannot
        // hang the run.
        for (int i = 0; i < 600 && trap->Laser->activeSelf(); ++i) Frame();
        for (int i = 0; i < 600 && !CautionShowing(trap); ++i) Frame();
    }
    static bool CautionShowing(lasertrap* trap) {
        return trap->Beam->GetComponent<eng::Animator>()->currentStateName() == "Caution";
    }
    // Where the beam will run: from the muzzle along the turret's aim.
    static eng::Vec3 AlongBeam(lasertrap* trap, float distance) {
        // Follows the tilt at the moment of the call, so a point taken while the turret still
        // turns is soon off the line.
        eng::Transform* laser = trap->Laser->transform();
        return laser->position() + laser->rotation() * eng::Vec3{distance, 0, 0};
    }
};

TEST_F(LaserTest, TakesAimWithinFortyDegreesHoldsItAndFiresAtWhoeverStandsInItsLine) {
    for (bool left : {false, true}) {
        SCOPED_TRACE(left ? "left-hand" : "right-hand");
        lasertrap* trap = Place(left);
        UntilCycleStarts(trap);
        EXPECT_FALSE(trap->Laser->activeSelf());
        const float start = trap->Tilt();

        // 40 frames of stillness, then 20 of turning by 17% of what is left.
        std::vector<float> tilts;
        // tilts[i] is the tilt after i + 1 frames: index 39 closes the stillness and index 40
        // holds the first turn.
        for (int i = 0; i < 60; ++i) {
            Frame();
            tilts.push_back(trap->Tilt());
        }
        EXPECT_FLOAT_EQ(tilts[39], start);
        EXPECT_NE(tilts[40], start);
        float d1 = tilts[41] - tilts[40], d2 = tilts[42] - tilts[41];
        // Turning by 17% of the rest leaves 83% of it, so successive steps shrink by 0.83 whatever
        // the target. With 30 degrees left the steps are 5.1 and 4.233.
        EXPECT_NEAR(d2 / d1, 0.83f, 1e-3f);
        EXPECT_LE(std::fabs(tilts[59]), 40.5f);
        const bool mirrored = (trap->transform()->rotation() * eng::Vec3{0, 0, 1}).z < 0;
        EXPECT_EQ(mirrored, left) << "the tilt keeps the side it was placed on";

        // The player steps into the line of fire during the hold; the shot finds them.
        PlacePlayer(AlongBeam(trap, 6).x, AlongBeam(trap, 6).y);
        int before = Points();
        // 114 frames, which makes 174 since the cycle began, with the beam still off. The 36
        // frames after the checks bring it to 210, by when it must be burning.
        Seconds(1.9f);
        EXPECT_EQ(trap->Tilt(), tilts[59]) << "the aim holds";
        EXPECT_FALSE(trap->Laser->activeSelf());
        EXPECT_EQ(Points(), before);
        Seconds(0.6f);
        EXPECT_TRUE(trap->Laser->activeSelf());
        // Exactly one point, although the beam may cover the player for several frames.
        EXPECT_EQ(Points(), before - 1);
        EXPECT_EQ(mc->lastHitBy, "trap laser");
        EXPECT_TRUE(beam::isAttackDone);
        eng::Destroy(trap->gameObject());
        Frame();
        // Gives the points back so that the first side's shot does not weaken the player for the
        // second.
        mc->HP = 3;
        mc->SP = 2;
    }
}

TEST_F(LaserTest, APlayerBesideTheLineIsSpared) {
    lasertrap* trap = Place(false);
    UntilCycleStarts(trap);
    // One frame past the 60 of stillness and turning, so the line measured next no longer moves.
    Frame(61);
    eng::Vec3 miss =
        AlongBeam(trap, 6) + trap->Laser->transform()->rotation() * eng::Vec3{0, 1.2f, 0};
    PlacePlayer(miss.x, miss.y);
    int before = Points();
    // Ends 241 frames into the cycle, well past the 210 by which the other test sees the beam
    // burning.
    Seconds(3);
    EXPECT_EQ(Points(), before);
}

TEST_F(RoundTrapsTest, TheGunFlowerTurnsTheWayItsHeadingsRunAndShootsOutwardAlongItsAim) {
    eng::GameObject* flower =
        eng::Instantiate(content::BulletTrapTemplate(), {0, 0, 0}, eng::Quat::identity());
    PlacePlayer(6, -3);
    std::vector<float> z;
    for (int i = 0; i < 55; ++i) {
        Frame();
        z.push_back(flower->transform()->eulerAngles().z);
    }
    EXPECT_EQ(z[38], 0) << "still until the 40th frame";
    // The 40th frame, z[39], is the first to turn, so the first step between two turned angles is
    // z[40] - z[39]. With 60 degrees to go the angles run 9, 16.65, 23.15.
    float d1 = z[40] - z[39], d2 = z[41] - z[40];
    EXPECT_NEAR(d2 / d1, 0.85f, 1e-3f) << "15% of what is left, each frame";
    EXPECT_EQ(Count<BulletType2>(), 0);

    Seconds(0.5f);  // the aim holds, then one bullet
    EXPECT_FLOAT_EQ(flower->transform()->eulerAngles().z, z[54]);
    std::vector<BulletType2*> balls = scene().FindObjectsOfType<BulletType2>();
    ASSERT_EQ(balls.size(), 1u);
    const eng::Vec3 up = flower->transform()->rotation() * eng::Vec3{0, 1, 0};
    eng::Vec3 p0 = balls[0]->transform()->position();
    Frame(10);
    eng::Vec3 p1 = balls[0]->transform()->position();
    eng::Vec3 step = (p1 - p0).normalized();
    EXPECT_NEAR(step.x, up.x, 1e-3f);
    EXPECT_NEAR(step.y, up.y, 1e-3f);
    // The flower stands at the origin and up has length one, so this cross product is the bullet's
    // distance from the line of aim.
    EXPECT_NEAR(p0.x * up.y - p0.y * up.x, 0, 1e-3f) << "on the line of the aim";
    EXPECT_GE(p0.magnitude(), 1.0f) << "from one unit out";
    EXPECT_LT(p0.magnitude(), 1.7f);

    // The next cycle: a new heading 40 frames after the shot, a bullet 85 frames after it.
    const uint64_t first = balls[0]->gameObject()->id();
    int frames = 11;  // the bullet flew one frame before p0, then ten more
    while (frames < 200) {
        Frame();
        ++frames;
        std::vector<BulletType2*> now = scene().FindObjectsOfType<BulletType2>();
        if (!now.empty() && now.back()->gameObject()->id() != first) break;
    }
    EXPECT_EQ(frames, 85);
}

TEST_F(RoundTrapsTest, AGunFlowerBulletHurtsThePlayerInItsWay) {
    eng::GameObject* flower =
        eng::Instantiate(content::BulletTrapTemplate(), {0, 0, 0}, eng::Quat::identity());
    PlacePlayer(6, 6);
    Frame(56);  // aimed
    const eng::Vec3 up = flower->transform()->rotation() * eng::Vec3{0, 1, 0};
    PlacePlayer(up.x * 3, up.y * 3);
    int before = Points();
    // Ends at frame 116. The first bullet leaves around frame 84 and the next 85 frames later, so
    // one bullet at most can hit.
    Seconds(1.0f);
    EXPECT_EQ(Points(), before - 1);
    EXPECT_EQ(mc->lastHitBy, "bullet of trap gunflower");
}

}  // namespace
}  // namespace hazards_test
