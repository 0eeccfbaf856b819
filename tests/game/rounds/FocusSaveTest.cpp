// A run sent to the background: kept in the saved-game file when a save would be accepted,
// and the file put back as it was when the run goes on.
#include <optional>
#include <string>

#include "PlaySceneTest.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "game/rounds/RoundKeys.h"
#include "game/rounds/stageSaver.h"

namespace {

class FocusSaveTest : public PlaySceneTest {
  protected:
    // The play scene in round `round` of a run that started at `savedLevel` (0: a new
    // run), with a snapshot of that round.
    GameManager& PlayRound(int savedLevel, int round) {
        GameManager& gm = Play();
        eng::Prefs::SetInt(RoundKeys::SaveLevelKey, savedLevel);
        gm.StageNum = round;
        GameManager::abc = Snapshot(round);
        return gm;
    }
    static std::string Snapshot(int round) {
        return stageSaver::Bhappy("{\"Sn\":" + std::to_string(round) + "}",
                                  RoundKeys::SaveFileValue);
    }
    void Focus(bool focused) {
        eng::Input::FeedFocus(focused);
        Frame();
    }
    static std::optional<std::string> SaveFile() {
        return eng::Files::ReadAllText(RoundKeys::SaveFilePath());
    }
};

TEST_F(FocusSaveTest, LosingFocusKeepsTheRunOnlyWhenASaveWouldBeAccepted) {
    struct Case {
        int savedLevel;  // the round the run started at (0: a new run)
        int round;
        bool kept;
    } cases[] = {{0, 1, false},   {0, 10, false},  {0, 11, true}, {0, 47, true},
                 {21, 21, false}, {21, 30, false}, {21, 31, true}};
    for (const Case& c : cases) {
        eng::Files::Delete(RoundKeys::SaveFilePath());
        GameManager& gm = PlayRound(c.savedLevel, c.round);
        Focus(false);
        EXPECT_EQ(SaveFile(), c.kept ? std::optional(Snapshot(c.round)) : std::nullopt)
            << c.savedLevel << " " << c.round;
        EXPECT_EQ(eng::SceneManager::activeSceneName(), "PlayScene") << "play stays where it is";
        EXPECT_TRUE(gm.isPaused) << "and pauses";
        Focus(true);
        EXPECT_FALSE(SaveFile()) << "the run goes on: no file of it is left";
    }
}

TEST_F(FocusSaveTest, FocusBackPutsAnEarlierSavedRunBack) {
    // A new run started while a saved run waits leaves that file in place.
    eng::Files::WriteAllText(RoundKeys::SaveFilePath(), Snapshot(51));
    PlayRound(0, 14);
    Focus(false);
    EXPECT_EQ(SaveFile(), Snapshot(14));
    Focus(true);
    EXPECT_EQ(SaveFile(), Snapshot(51));
}

TEST_F(FocusSaveTest, TheSaveButtonAfterAFocusLossKeepsTheSave) {
    GameManager& gm = PlayRound(0, 21);
    Focus(false);
    gm.Realfilesave();
    Step();
    ASSERT_EQ(eng::SceneManager::activeSceneName(), "Setting");
    Focus(true);
    EXPECT_EQ(SaveFile(), Snapshot(21));
}

TEST_F(FocusSaveTest, QuittingWithoutSavingAfterAFocusLossLeavesNoFile) {
    GameManager& gm = PlayRound(0, 21);
    Focus(false);
    ASSERT_TRUE(SaveFile());
    gm.Exit();
    Frame();
    EXPECT_FALSE(SaveFile());

    // Focus lost in the very frame that leaves: the run is over, nothing is kept.
    Focus(true);
    GameManager& again = PlayRound(0, 21);
    again.Exit();
    Focus(false);
    ASSERT_EQ(eng::SceneManager::activeSceneName(), "Setting");
    EXPECT_FALSE(SaveFile());
}

TEST_F(FocusSaveTest, ARunThatIsOverIsNotKept) {
    GameManager& gm = PlayRound(0, 21);
    gm.ResultUI->SetActive(true);  // the game-over screen: the run ended and its file with it
    Focus(false);
    EXPECT_FALSE(SaveFile());
}

TEST_F(FocusSaveTest, AGameOverWhileInTheBackgroundIsNotUndone) {
    eng::Files::WriteAllText(RoundKeys::SaveFilePath(), Snapshot(51));
    PlayRound(0, 21);
    Focus(false);
    eng::Files::Delete(RoundKeys::SaveFilePath());  // as the player's death deletes it
    Focus(true);
    EXPECT_FALSE(SaveFile()) << "the earlier run is not brought back over the game over";
}

}  // namespace
