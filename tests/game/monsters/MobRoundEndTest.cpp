// The last kill of a round decides what comes next: the next round, the boss round, the
// weapon pick, the upgrade screen, the perk pick, or the credits.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/frame/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/monsters/Mob.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/Seeds.h"
#include "tests/support/ContentTest.h"
#include "tests/support/PastIntro.h"

namespace monsters_test {
namespace {

// Loads the real PlayScene at a chosen round, makes the kill that ends it and checks where the
// game goes next. Round() leaves the kill counter on GameManager::GM one short of its target, then
// KillOne() or a burst monster supplies the last kill, so Round() has to run first. Round and
// screen changes are read straight after the kill, with no frame between, while the credits need
// frames to pass. Preferences are wiped before each test so that a stored value cannot leak into
// the next.
class MobRoundEnd : public testing_support::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        eng::Prefs::DeleteAll();
        // The credits scene comes with its own screens; a bare one shows that it was reached.
        if (!eng::SceneManager::Exists("Ending"))
            eng::SceneManager::Register("Ending", [](eng::Scene& s) { s.Create("Credits"); });
    }

    // A fresh play scene at round `round`, one kill short of its end, the spawning stopped.
    GameManager* Round(int round) {
        EXPECT_TRUE(eng::SceneManager::LoadSceneNow("PlayScene"));
        testing_support::SkipIntro();
        Frame();
        GameManager* gm = GameManager::GM;
        // The routine stops before the monsters are cleared, so it cannot add a new one behind the
        // cleanup.
        gm->StopRoutine("Spawn");
        for (Mob* m : scene().FindObjectsOfType<Mob>()) eng::Destroy(m->gameObject());
        Frame();
        gm->StageNum = round;
        // Set after the cleanup frame: five of six kills are in, so the next one makes 6 of 6.
        gm->StageMonsternum = 6;
        gm->monsterIkilledThisStage = 5;
        return gm;
    }

    Mob* Spawn(int code, eng::Vec3 at) {
        eng::GameObject* go =
            eng::Instantiate(GameManager::GM->MobPrefab, at, eng::Quat::identity());
        Mob* mob = go->GetComponent<Mob>();
        mob->Setting(code);
        return mob;
    }

    Mob* KillOne() {
        Mob* mob = Spawn(0, {0, 3});
        // The kill is counted inside RefreshHPBar, so the caller can check the outcome without
        // stepping a frame.
        mob->HP = 0;
        mob->RefreshHPBar(false);
        return mob;
    }
};

struct NextRound {
    int round;
    int next;  // the round number afterwards
    const char* banner;
};

TEST_F(MobRoundEnd, MostRoundsLoadTheNextOne) {
    for (NextRound c : {NextRound{1, 2, "ROUND 2"},
                        {4, 5, "ROUND 5"},
                        {7, 8, "ROUND 8"},
                        {19, 20, "ROUND 20"},
                        {59, 60, "ROUND 60"}}) {
        SCOPED_TRACE("round " + std::to_string(c.round));
        GameManager* gm = Round(c.round);
        KillOne();
        EXPECT_EQ(gm->StageNum, c.next);
        EXPECT_EQ(gm->RoundTXT->text, c.banner);
        EXPECT_EQ(gm->monsterIkilledThisStage, 0);
        EXPECT_FALSE(gm->WPGObject->activeSelf());
        EXPECT_FALSE(gm->WUUIObject->activeSelf());
        if (c.next % 20 == 0) {
            EXPECT_EQ(gm->StageMonsternum, 1);  // the boss round's target
        }
    }
}

TEST_F(MobRoundEnd, PickAndUpgradeRoundsOpenTheirScreenAndWait) {
    struct Screen {
        int round;
        bool pick, upgrade;
    };
    // Rounds 20 and 80 open the same pick object as rounds 9 and 29, while 14 and 34 open the
    // upgrade one.
    for (Screen c : {Screen{9, true, false},
                     {29, true, false},
                     {14, false, true},
                     {34, false, true},
                     {20, true, false},
                     {80, true, false}}) {
        SCOPED_TRACE("round " + std::to_string(c.round));
        GameManager* gm = Round(c.round);
        KillOne();
        EXPECT_EQ(gm->StageNum, c.round);  // the screen loads the next round when it closes
        EXPECT_EQ(gm->WPGObject->activeSelf(), c.pick);
        EXPECT_EQ(gm->WUUIObject->activeSelf(), c.upgrade);
    }
}

TEST_F(MobRoundEnd, ADashThatEndsAPickRoundLeavesTheCharacterAtTheCentre) {
    // The pick screen puts the character at the centre and holds the game; the dash's
    // recoil, which comes after the kill, must not set it drifting, undamped, off the floor.
    GameManager* gm = Round(9);
    MoveCharacter* mc = MoveCharacter::MC;
    mc->HP = 1;  // a fall now would end the run
    mc->transform()->SetPosition({-1.5f, 0, 0});
    Mob* last = Spawn(0, {0, 0.1f});
    last->HP = 1;
    Frame();
    mc->ST = 3;
    mc->AttackPos = {1, 0};
    mc->StartRoutine(mc->Roll({1, 0}));
    Frame(20);
    ASSERT_TRUE(gm->WPGObject->activeSelf());
    Frame(60);
    const eng::Vec3 at = mc->transform()->position();
    EXPECT_LT(eng::Vec2(at).magnitude(), 0.1f);
    Frame(120);
    const eng::Vec3 later = mc->transform()->position();
    EXPECT_NEAR(later.x, at.x, 1e-4f);  // it stands still under the screen
    EXPECT_NEAR(later.y, at.y, 1e-4f);
    EXPECT_EQ(mc->HP, 1);
    EXPECT_FALSE(gm->ResultUI->activeSelf());
}

TEST_F(MobRoundEnd, OnlyTheLastKillEndsTheRoundAndItRaisesTheBestRound) {
    GameManager* gm = Round(7);
    // Lowered from five to four, so the first kill makes 5 of 6 and changes nothing, and the
    // second makes 6 of 6.
    gm->monsterIkilledThisStage = 4;
    std::vector<std::string> log;
    eng::Debug::SetSink([&](eng::LogLevel, std::string_view line) { log.emplace_back(line); });
    KillOne();
    EXPECT_EQ(gm->StageNum, 7);
    EXPECT_EQ(Seeds::BestRound(), 0);
    KillOne();
    // The sink holds a reference to the local log, so it must be gone before the test returns.
    eng::Debug::SetSink(nullptr);
    EXPECT_EQ(gm->StageNum, 8);
    EXPECT_EQ(Seeds::BestRound(), 7);
    EXPECT_NE(std::find(log.begin(), log.end(), "6 6"), log.end());

    Seeds::SetBestRound(50);
    gm = Round(9);
    KillOne();
    EXPECT_EQ(Seeds::BestRound(), 50);  // never lowered
}

TEST_F(MobRoundEnd, TheLastKillOfRoundHundredRollsTheCredits) {
    Round(100);
    KillOne();
    Frame(11);
    EXPECT_EQ(eng::SceneManager::activeSceneName(), "PlayScene");
    // The scene change is delayed: not yet made after 11 frames, done by frame 41.
    Frame(30);
    EXPECT_EQ(eng::SceneManager::activeSceneName(), "Ending");
}

TEST_F(MobRoundEnd, ABurstAsTheLastKillStillReachesTheCredits) {
    Round(100);
    MoveCharacter* mc = MoveCharacter::MC;
    eng::Vec3 at = mc->transform()->position();
    Mob* burst = Spawn(11, at + eng::Vec3(1.6f, 0, 0));
    eng::Ref<eng::GameObject> alive(burst->gameObject());
    int points = mc->HP + mc->SP;
    // A burst monster waits 40 frames and fills the last fifth of its gauge in 20 more, so it
    // attacks on frame 61; 90 frames leave 29 for the touch.
    for (int i = 0; i < 90 && mc->HP + mc->SP == points; ++i) Frame();
    ASSERT_LT(mc->HP + mc->SP, points);
    Frame();
    EXPECT_FALSE(alive);  // removed at once
    // The monster that ended the round is already gone here, so the wait for the credits must not
    // depend on it.
    Frame(40);
    EXPECT_EQ(eng::SceneManager::activeSceneName(), "Ending");
}

}  // namespace
}  // namespace monsters_test
