// The result screen: it holds the game at a game over, shows the round and the seeds of
// the run, sells a continue for 30 seeds, and leaves for the lobby or the credits; its
// buttons wait a second.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monsters/Mob.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/Seeds.h"
#include "game/screens/ContinueUI.h"
#include "game/screens/PriceTag.h"
#include "game/screens/gotosetting.h"
#include "tests/game/rounds/PlaySceneTest.h"

namespace screens_test {
namespace {

// Drives the play scene into a game over and checks what the result screen shows, charges and
// leads to. FallIn builds the situation and leaves the screen open; Offer and Result then fetch
// its two components from the current GameManager, so they need a scene opened first. Seeds, the
// time scale and the ending flag are shared static state, which the tests set or read around that
// call. Step moves the frames on even while the game's own time stands at 0.
class ResultScreen : public PlaySceneTest {
  protected:
    // A game over in `round` with one monster still on the floor.
    GameManager& FallIn(int round, int seedsEarned = 0) {
        GameManager& gm = Open();
        ClearRound(gm);
        gm.StageNum = round;
        mob = eng::Instantiate(gm.MobPrefab, {2, 3, 0}, eng::Quat::identity())->GetComponent<Mob>();
        mob->Setting(0);
        Step(2);
        // The seeds of the run are set before the fall, because the result screen takes its texts
        // as it opens.
        gotosetting::SeedCnt = seedsEarned;
        MoveCharacter::MC->HP = 0;
        // Setting HP alone is a plain write. This refresh meets the 0 and opens the result screen
        // before it returns, so the tests can look at the screen without another step.
        MoveCharacter::MC->HPBarsRefresh();
        return gm;
    }
    ContinueUI& Offer() { return *GameManager::GM->ResultUI->GetComponent<ContinueUI>(); }
    gotosetting& Result() { return *GameManager::GM->ResultUI->GetComponent<gotosetting>(); }
    Mob* mob = nullptr;
};

TEST_F(ResultScreen, AGameOverHoldsTheGameAndShowsTheRun) {
    Seeds::SetBalance(44);
    GameManager& gm = FallIn(37, 17);
    ASSERT_TRUE(gm.ResultUI->activeSelf());
    EXPECT_TRUE(gm.isPaused);
    EXPECT_EQ(eng::Time::timeScale, 0);
    EXPECT_EQ(Result().Stage->text, "37");
    EXPECT_EQ(Result().Seed->text, "17");
    EXPECT_EQ(Offer().seedtext->text, "44");
    // Nobody fights on behind it: the fallen player is not pushed and earns nothing.
    eng::Vec3 mobAt = mob->transform()->position();
    // The player is moved to a place of its own, so that a push in the following 120 steps would
    // show as a changed position.
    MoveCharacter::MC->transform()->SetPosition({5, 0, 0});
    Step(120);
    EXPECT_EQ(mob->transform()->position(), mobAt);
    EXPECT_EQ(MoveCharacter::MC->transform()->position(), eng::Vec3(5, 0, 0));
    EXPECT_EQ(Seeds::Balance(), 44);
    EXPECT_EQ(gm.StageNum, 37);
}

struct Buy {
    int round;
    int seeds;
    bool bought;
    int track;  // the music afterwards
};

TEST_F(ResultScreen, AContinueCostsThirtySeedsAndResumesTheRound) {
    // 29 is one seed short and is refused, 30 is the exact price and leaves 0, and 75 leaves 45. A
    // refusal keeps track 3 playing, while a paid continue brings back the round's music: track 0
    // in round 41 and track 1 in round 40.
    for (Buy b : {Buy{41, 29, false, 3}, Buy{41, 30, true, 0}, Buy{40, 75, true, 1}}) {
        SCOPED_TRACE("round " + std::to_string(b.round) + " seeds " + std::to_string(b.seeds));
        Seeds::SetBalance(b.seeds);
        GameManager& gm = FallIn(b.round);
        // A stop already running must be extended, not replaced: 0.25 + 0.7 gives the 0.95
        // expected after a purchase, and a refusal leaves 0.25.
        Mob::allstoptime = 0.25f;
        Offer().Continue();
        EXPECT_EQ(gm.BGMSource->clip(), gm.BGMFiles[static_cast<size_t>(b.track)]);
        if (!b.bought) {
            EXPECT_TRUE(Offer().CashObj->activeSelf());
            EXPECT_EQ(Seeds::Balance(), b.seeds);
            EXPECT_TRUE(gm.ResultUI->activeSelf());
            EXPECT_EQ(eng::Time::timeScale, 0) << "the game stays held";
            EXPECT_FLOAT_EQ(Mob::allstoptime, 0.25f);
            // After a refusal the screen stays open and the game held, so the checks of a resumed
            // round don't apply. The next case opens its own scene through FallIn.
            continue;
        }
        MoveCharacter* mc = MoveCharacter::MC;
        EXPECT_EQ(Seeds::Balance(), b.seeds - 30);
        EXPECT_EQ(Offer().seedtext->text, std::to_string(b.seeds - 30));
        EXPECT_FALSE(gm.ResultUI->activeSelf());
        EXPECT_FALSE(gm.isPaused);
        EXPECT_EQ(eng::Time::timeScale, 1);
        EXPECT_EQ(mc->HP, mc->MaxHP);
        EXPECT_EQ(mc->SP, mc->MaxSP);
        EXPECT_EQ(mc->transform()->position(), eng::Vec3(0, 0, 0));
        EXPECT_EQ(gm.RoundTXT->text, "CONTINUE");
        EXPECT_EQ(gm.StageNum, b.round) << "the same round goes on";
        EXPECT_FLOAT_EQ(Mob::allstoptime, 0.95f) << "monsters wait 0.7 s longer";
    }
}

TEST_F(ResultScreen, TheShortfallNoteGoesAfterAMomentAndIsGoneNextTime) {
    Seeds::SetBalance(3);
    GameManager& gm = FallIn(5);
    Offer().Continue();
    ASSERT_TRUE(Offer().CashObj->activeSelf());
    // The time scale is 0 here, so a note timed by game time would never go away.
    Step(160);
    EXPECT_FALSE(Offer().CashObj->activeSelf()) << "it hides in real time";
    // The note is raised again and the screen closed and reopened without a step between, so its
    // own timer can't have hidden it. The reopening has to.
    Offer().Continue();
    gm.ResultUI->SetActive(false);
    gm.ResultUI->SetActive(true);
    EXPECT_FALSE(Offer().CashObj->activeSelf());
}

// The run ends mid-fight: for a second neither a tap nor Enter (the pad's dodge button
// presses a menu's button too) leaves the run or pays to go on.
TEST_F(ResultScreen, ItsButtonsWaitASecondForTheFightsLastPresses) {
    FallIn(12);
    Seeds::SetBalance(100);
    // These 50 steps and the two of the key press fall inside the wait of a second. The 10 that
    // follow make 62, just past it, and the same tap then buys: 100 - 30 = 70.
    Step(50);
    eng::UITapCentre(scene(), *scene().Find("Continue"), 7);
    eng::Input::SetKey("Return", true);
    Step();
    eng::Input::SetKey("Return", false);
    Step();
    EXPECT_TRUE(GameManager::GM->ResultUI->activeSelf());
    EXPECT_EQ(Seeds::Balance(), 100);
    EXPECT_EQ(eng::SceneManager::activeSceneName(), "PlayScene");
    Step(10);
    eng::UITapCentre(scene(), *scene().Find("Continue"), 7);
    Step();
    EXPECT_EQ(Seeds::Balance(), 70) << "a second on, it answers";
}

TEST_F(ResultScreen, TheContinueDimsWhileTheBalanceCannotPayIt) {
    FallIn(12);
    Step(61);
    const auto* plate = scene().Find("Continue")->GetComponent<eng::Image>();
    const auto* price = scene().Find("Continue")->GetComponent<PriceTag>();
    // The balance goes from too low to just enough and back to too low, so the plate has to
    // brighten and dim again, not merely start out right.
    for (int seeds : {29, 30, 0}) {
        Seeds::SetBalance(seeds);
        Step();
        EXPECT_EQ(plate->tint == price->tooDearPlate, seeds < 30) << seeds;
    }
}

TEST_F(ResultScreen, ItsButtonLeadsToTheLobbyOrAfterTheFinalBossToTheCredits) {
    if (!eng::SceneManager::Exists("Ending"))
        eng::SceneManager::Register("Ending", [](eng::Scene& s) { s.Create("Credits"); });
    for (bool cleared : {false, true}) {
        FallIn(12);
        gotosetting::isEnding = cleared;
        // FallIn has already opened the screen with the earlier flag. Closing and opening it makes
        // it read isEnding again, which decides both the text and where the button leads.
        GameManager::GM->ResultUI->SetActive(false);
        GameManager::GM->ResultUI->SetActive(true);
        EXPECT_EQ(Result().Stage->text, cleared ? "CLEAR" : "12");
        Step(61);  // its buttons wait a second
        eng::UITapCentre(scene(), *scene().Find("Result"), 7);
        Step();
        EXPECT_EQ(eng::SceneManager::activeSceneName(), cleared ? "Ending" : "Setting");
    }
}

}  // namespace
}  // namespace screens_test
