// The spawn routine's round clock: 8 x Time seconds of game time, in array order.
#include <vector>

#include "PlaySceneTest.h"
#include "engine/core/Time.h"

namespace {

// Runs the spawn routine one frame at a time and checks which monsters exist after each stretch.
// StartWith clears a playing round, puts the test's own records into the static
// GameManager::Loaded and starts the routine by hand; Step then moves the clock, and MobCount or
// Codes reads the result. A frame is 1/60 s, so a record with Time t falls due after 480 x t
// frames.
class SpawnTest : public PlaySceneTest {
  protected:
    GameManager& StartWith(std::vector<SpawnDatum> records) {
        GameManager& gm = Play();
        ClearRound(gm);
        GameManager::Loaded = std::move(records);
        // Counted from Loaded, because the move leaves records in an unspecified state.
        gm.StageMonsternum = static_cast<int>(GameManager::Loaded.size());
        spawn_ = gm.StartRoutine("Spawn", gm.Spawn());
        return gm;
    }
    std::vector<int> Codes() {
        std::vector<int> codes;
        for (Mob* m : scene().FindObjectsOfType<Mob>()) codes.push_back(m->MyCode);
        return codes;
    }
    eng::RoutineHandle spawn_;
};

TEST_F(SpawnTest, TimeZeroSpawnsBeforeTheFirstFrame) {
    StartWith({{7, 0, 3, 2}});
    // No Step has run yet: StartRoutine itself carries the routine to its first wait.
    ASSERT_EQ(MobCount(), 1);
    Mob* m = scene().FindObjectsOfType<Mob>()[0];
    EXPECT_EQ(m->MyCode, 7);
    EXPECT_EQ(eng::Vec2(m->transform()->position()), eng::Vec2(3, 2));
    EXPECT_GT(GameManager::Loaded[0].Time, 1e38f);  // marked as spawned
}

TEST_F(SpawnTest, TheFirstStepClearsTheTrapsOfThePreviousRound) {
    GameManager& gm = Open();
    ClearRound(gm);
    eng::GameObject* trap = scene().Create("OldTrap", gm.TrapT);
    GameManager::Loaded = {{0, 1, 4, 0}};
    gm.StageMonsternum = 1;
    gm.StartRoutine(gm.Spawn());
    EXPECT_TRUE(trap->isDestroyed());
}

TEST_F(SpawnTest, TimeTwoAndAHalfSpawnsAfterTwentySecondsOfGameTime) {
    StartWith({{0, 2.5f, 4, 0}});
    Step(1199);
    EXPECT_EQ(MobCount(), 0);
    Step(1);
    EXPECT_EQ(MobCount(), 1);
}

TEST_F(SpawnTest, NothingSpawnsWhileTheGameIsHeld) {
    StartWith({{0, 0.125f, 4, 0}});
    eng::Time::timeScale = 0;
    // 240 held frames are four times the 60 this record needs.
    Step(240);
    EXPECT_EQ(MobCount(), 0);
    eng::Time::timeScale = 1;
    Step(60);
    EXPECT_EQ(MobCount(), 1);
}

TEST_F(SpawnTest, RecordsDueInTheSameFrameSpawnInArrayOrder) {
    GameManager& gm =
        StartWith({{12, 0.25f, 4, 0}, {3, 0.25f, -4, 0}, {9, 0.5f, 0, 4}, {1, 0.25f, 0, -4}});
    Step(119);
    EXPECT_TRUE(Codes().empty());
    Step(1);
    // Code 1 stands behind 9 in the array but is due earlier, so 9 does not hold it up.
    EXPECT_EQ(Codes(), (std::vector<int>{12, 3, 1}));
    Step(120);
    EXPECT_EQ(Codes(), (std::vector<int>{12, 3, 1, 9}));
    EXPECT_FALSE(gm.IsRoutineRunning(spawn_)) << "every record spawned: the routine is over";
}

}  // namespace
