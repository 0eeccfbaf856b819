// The harmful beam: the half second in which it hurts, one hit per window shared by every
// beam, that a dodge does not escape it, and the pull towards the centre of the final boss's
// beam.
#include "HazardScene.h"
#include "content/hazards/HazardContent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "game/hazards/beam.h"

namespace hazards_test {
namespace {

class BeamTest : public HazardScene {
  protected:
    // A beam from (-9, y) along +x, across the whole arena.
    eng::GameObject* MakeBeam(float y, content::BeamLook look = {}) {
        eng::GameObject* go = scene().Create("Laser");
        go->transform()->SetPosition({-9, y, 0});
        content::BuildBeam(*go, look);
        return go;
    }
};

TEST_F(BeamTest, HurtsOncePerFlashWhileItBurnsAndNotBeforeOrAfter) {
    PlacePlayer(2, 0);
    int before = Points();
    eng::GameObject* laser = MakeBeam(0);
    Frame(2);  // the flash is building up
    EXPECT_EQ(Points(), before);
    EXPECT_TRUE(beam::isAttackDone);
    Seconds(0.4f);  // standing in it for the whole flash costs one point
    EXPECT_EQ(Points(), before - 1);
    EXPECT_TRUE(beam::isAttackDone);
    Seconds(0.6f);
    EXPECT_EQ(Points(), before - 1);

    // Fired again with the player stepping in only after it has burnt out.
    PlacePlayer(2, 4);
    laser->SetActive(false);
    laser->SetActive(true);
    Seconds(0.6f);
    PlacePlayer(2, 0);
    Seconds(0.5f);
    EXPECT_EQ(Points(), before - 1);
}

TEST_F(BeamTest, ABeamRemovedMidFlashClosesTheWindowItOpened) {
    PlacePlayer(0, 5);
    eng::GameObject* first = MakeBeam(0);
    Frame(10);
    ASSERT_FALSE(beam::isAttackDone);
    eng::Destroy(first);
    Frame();
    EXPECT_TRUE(beam::isAttackDone);
}

TEST_F(BeamTest, TwoBeamsShareOneWindow) {
    PlacePlayer(0, 0.1f);
    int before = Points();
    MakeBeam(0);
    MakeBeam(0.2f);
    Seconds(1.0f);
    EXPECT_EQ(Points(), before - 1);
    EXPECT_EQ(Count<beam>(), 2);
}

// A dodge takes the character's colliders away for 35 frames; the beam burns it all the
// same, whether the dodge began before the flash or during it.
TEST_F(BeamTest, ADodgeDoesNotEscapeTheBeam) {
    struct Case {
        const char* name;
        int dodgeLeadFrames;  // frames between the start of the dodge and the beam's
    };
    for (const Case& c :
         {Case{"dodge started during the flash", -1},
          Case{"dodge started just before the flash", 2}, Case{"dodge ending mid-flash", 20}}) {
        SCOPED_TRACE(c.name);
        PlacePlayer(0, 0);
        mc->ST = 3;
        int before = Points();
        if (c.dodgeLeadFrames > 0) {
            mc->StartRoutine(mc->Avoid());
            Frame(c.dodgeLeadFrames);
        }
        eng::GameObject* laser = MakeBeam(0);
        if (c.dodgeLeadFrames < 0) {
            Frame(1);
            mc->StartRoutine(mc->Avoid());
        }
        Frame(25);
        if (c.dodgeLeadFrames != 20) {
            ASSERT_TRUE(mc->isAvoiding);
            EXPECT_EQ(Points(), before - 1) << "hurt while still dodging";
        }
        Seconds(1.0f);
        EXPECT_EQ(Points(), before - 1);
        eng::Destroy(laser);
        Seconds(0.5f);
    }
}

// The dodging character is looked for where it stands: a beam that misses it does not hurt.
TEST_F(BeamTest, ADodgingPlayerBesideTheBeamIsSpared) {
    PlacePlayer(0, 3);
    mc->ST = 3;
    int before = Points();
    eng::GameObject* laser = MakeBeam(0);
    Frame(1);
    mc->StartRoutine(mc->Avoid());
    Seconds(1.0f);
    EXPECT_EQ(Points(), before);
    eng::Destroy(laser);
}

TEST_F(BeamTest, TheFinalBossBeamAlsoPullsThePlayerTowardsTheCentre) {
    for (bool finalBoss : {false, true}) {
        SCOPED_TRACE(finalBoss ? "final boss" : "plain");
        PlacePlayer(3, 0);
        content::BeamLook look;
        look.isForFinalboss = finalBoss;
        eng::GameObject* laser = MakeBeam(0, look);
        Frame(4);
        if (finalBoss)
            EXPECT_LT(body->velocity().x, -1.0f);
        else
            EXPECT_FLOAT_EQ(body->velocity().x, 0);
        EXPECT_NEAR(body->velocity().y, 0, 1e-4);
        eng::Destroy(laser);
        Seconds(1);
    }
}

TEST_F(BeamTest, ATriggeredBeamWaitsInvisibleForItsCue) {
    PlacePlayer(0, 0);
    int before = Points();
    content::BeamLook look;
    look.firesOnTrigger = true;
    eng::GameObject* laser = MakeBeam(0, look);
    Seconds(2);
    EXPECT_EQ(Points(), before);
    laser->GetComponent<eng::Animator>()->SetTrigger("Beam");
    Seconds(0.5f);
    EXPECT_EQ(Points(), before - 1);
}

}  // namespace
}  // namespace hazards_test
