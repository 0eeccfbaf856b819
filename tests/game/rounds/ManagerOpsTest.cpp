// The manager's smaller operations: sound effects, seeds, and the continue's restart.
#include "PlaySceneTest.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/Seeds.h"

namespace {

using ManagerOpsTest = PlaySceneTest;

// Calls single operations of the manager in an opened play scene and reads the results from the
// audio log, the stored seeds, the labels and the character. Open is enough for most; the continue
// needs Play, which gets past the intro so that monsters arrive.
TEST_F(ManagerOpsTest, ASecondEffectInTheSameFrameCutsTheFirstOff) {
    GameManager& gm = Open();
    eng::AudioLog::Take();
    gm.SoundOutput(1);
    gm.SoundOutput(4);
    EXPECT_EQ(gm.SoundSource->clip(), gm.SoundFiles[4]);
    EXPECT_TRUE(gm.SoundSource->isPlaying());
    EXPECT_FLOAT_EQ(gm.SoundSource->time(), 0);
    auto plays = eng::AudioLog::Take();
    // The log keeps both plays although the source holds only the second clip, started from its
    // beginning.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].clip, gm.SoundFiles[4]->name);
}

TEST_F(ManagerOpsTest, SeedsAddToTheStoredBalanceAndShowOnBothLabels) {
    // Stored before the scene opens, so the sum starts from a saved balance: 12 + 30 - 5 = 37.
    Seeds::SetBalance(12);
    GameManager& gm = Open();
    gm.MM(30);
    gm.MM(-5);
    EXPECT_EQ(Seeds::Balance(), 37);
    EXPECT_EQ(gm.Mygoldtxt->text, "37");
    EXPECT_EQ(gm.Mygoldtxt2->text, "37");
}

TEST_F(ManagerOpsTest, TheBestRoundOnlyRises) {
    Seeds::RaiseBestRound(14);
    Seeds::RaiseBestRound(9);
    EXPECT_EQ(Seeds::BestRound(), 14);
}

TEST_F(ManagerOpsTest, AContinueRestartsTheRoundInPlace) {
    GameManager& gm = Play();
    gm.StageNum = 57;
    Step(240);  // the round's first monster is in
    const int mobs = MobCount();
    ASSERT_GT(mobs, 0);
    MoveCharacter* mc = MoveCharacter::MC;
    mc->transform()->SetPosition({2, -3, 0});
    mc->SP = 0;
    mc->HP = 0;
    gm.ResultUI->SetActive(true);
    gm.isPaused = true;
    eng::Time::timeScale = 0;
    // No step follows before the checks, so StartRound must do all of this before its first wait,
    // even with time stopped.
    gm.StartRoutine(gm.StartRound());
    EXPECT_FALSE(gm.ResultUI->activeSelf());
    EXPECT_EQ(mc->transform()->position(), eng::Vec3(0, 0, 0));
    EXPECT_EQ(mc->HP, mc->MaxHP);
    EXPECT_EQ(mc->SP, mc->MaxSP);
    EXPECT_FALSE(gm.isPaused);
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_EQ(MobCount(), mobs) << "the monsters stay where they are";
    EXPECT_EQ(gm.StageNum, 57);
}

}  // namespace
