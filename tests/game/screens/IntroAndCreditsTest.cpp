// The intro of a new run (its timing, the held game, the dimmed music, the start and skip
// buttons, the hint) and the credits (the clear's moment with the run's figures, then the
// text rising from black, "THE END.", back to the lobby).
#include <string>

#include "JourneyScene.h"
#include "content/scenes/StoryTexts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/RunFigures.h"
#include "game/screens/gotosetting.h"
#include "game/screens/scenechanger.h"
#include "game/screens/stringpopup.h"
#include "game/settings/PlayerSettings.h"

namespace {

// Plays the intro and the credits frame by frame and checks text, colour, music and scene at the
// frames where they change. IntroTest loads the play scene without running a frame, so its tests
// count from the intro's first one; the credits test uses Enter, which has already run one. Frame
// counts are 60 times the seconds, and the checks sit just before and just after each change.
class IntroTest : public JourneyScene {
  protected:
    void SetUp() override {
        JourneyScene::SetUp();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("PlayScene"));
        // GM is read after the load, so that it is the manager of the scene just opened.
        gm = GameManager::GM;
        intro = gm->StartingScene->GetComponentsInChildren<stringpopup>()[0];
    }
    // Asks for activeInHierarchy, so a button under a hidden parent counts as not shown.
    bool StartShown() { return intro->OBjs[2]->activeInHierarchy(); }
    float Volume() { return gm->BGMSource->volume(); }

    GameManager* gm = nullptr;
    stringpopup* intro = nullptr;
};

// Three lines of 110 + 51 frames and 1.9 + 0.4 s each, then 1.4 s before the button.
constexpr int kLineFrames = 110 + 114 + 51 + 24;
// A line takes 110 + 114 + 51 + 24 = 299 frames, so the whole is 3 x 299 + 84 = 981.
constexpr int kIntroFrames = 3 * kLineFrames + 84;

TEST_F(IntroTest, ThreeLinesFadeInTurnWhileTheGameIsHeld) {
    ASSERT_EQ(intro->Texts, content::IntroLines());
    ASSERT_EQ(intro->Texts.size(), 3u);
    Frames(1);  // the intro starts in the scene's first frame
    EXPECT_EQ(intro->Text->text, intro->Texts[0]);
    EXPECT_EQ(intro->Text->color.a, 0);
    EXPECT_EQ(gm->BGMSource->clip(), gm->BGMFiles[3]);
    EXPECT_TRUE(gm->BGMSource->isPlaying());
    // Taken after the first frame and compared exactly at the end: even one frame of game time
    // would show.
    const double held = eng::Time::time;
    Frames(109);
    EXPECT_FLOAT_EQ(intro->Text->color.a, 1) << "faded in over 110 frames";
    // This brings the count to 1 + 109 + 191 = 301, just after the first line's 299 frames have
    // passed; the next step of 299 lands at the same point of the third line.
    Frames(kLineFrames - 109 + 1);
    EXPECT_EQ(intro->Text->text, intro->Texts[1]);
    Frames(kLineFrames);
    EXPECT_EQ(intro->Text->text, intro->Texts[2]);
    EXPECT_EQ(eng::Time::timeScale, 0);
    EXPECT_TRUE(gm->isPaused);
    // 600 + 381 = 981, the last frame without the button.
    Frames(kIntroFrames - 2 * kLineFrames - 2);  // 981 frames in all
    EXPECT_FALSE(StartShown()) << "not before the last line is gone and 1.4 s have passed";
    EXPECT_TRUE(intro->OBjs[0]->activeSelf());
    Frames(1);
    EXPECT_TRUE(StartShown());
    EXPECT_FALSE(intro->OBjs[0]->activeSelf());
    EXPECT_FALSE(intro->OBjs[1]->activeSelf());
    EXPECT_EQ(eng::Time::time, held) << "no game time passed meanwhile";
}

// The hint under ROUND 1 names the sticks where the player's layout puts them.
TEST_F(IntroTest, TheHintFollowsTheHandOfTheLayout) {
    for (bool lefthanded : {true, false}) {
        PlayerSettings s = PlayerSettings::Current();
        s.lefthanded = lefthanded;
        PlayerSettings::Change(s);
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("PlayScene"));
        const auto* hint = GameManager::GM->StartingScene->transform()->Find("Story/Ready/Hint");
        ASSERT_NE(hint, nullptr);
        const std::string text = hint->gameObject()->GetComponent<eng::Text>()->text;
        EXPECT_EQ(text.rfind(lefthanded ? "Right stick moves." : "Left stick moves.", 0), 0u)
            << text;
    }
}

TEST_F(IntroTest, TheMusicStaysDimmedUntilPlayStarts) {
    Frames(kIntroFrames - 84);
    EXPECT_GT(Volume(), 0.5f);
    // 84 frames reach the end of the intro and 300 more give the dimming ample time. Sixty steps
    // counted from 0 end at 1 - 59/60, which is why the level left is 1/60 and not 0.
    Frames(84 + 300);
    EXPECT_FLOAT_EQ(Volume(), 1.0f / 60.0f) << "dimmed over 60 frames, then left there";
    // The tap takes effect at once, as the checks below run before another frame; the popup itself
    // needs one more to go.
    ASSERT_TRUE(Tap("IntroStart"));
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_FALSE(gm->isPaused);
    EXPECT_EQ(Volume(), 1);
    EXPECT_EQ(gm->BGMSource->clip(), gm->BGMFiles[0]);
    EXPECT_TRUE(gm->BGMSource->isPlaying());
    EXPECT_TRUE(MoveCharacter::MC->ShowmeWeaponInfoObject->activeSelf());
    Frames(1);
    EXPECT_EQ(gm->StartingScene, nullptr) << "the popup is gone";
    EXPECT_FALSE(Find("IntroStart"));
    Frames(60);
    // The 61 frames since the tap add about 1.02 s, so 0.9 leaves some slack.
    EXPECT_GT(eng::Time::time, 0.9) << "the game runs";
}

// The story can be skipped straight into play, by its button or by Enter; the button goes
// when the start button comes.
TEST_F(IntroTest, SkippingTheStoryStartsPlay) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Enter" : "tap");
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("PlayScene"));
        gm = GameManager::GM;
        Frames(200);
        ASSERT_TRUE(gm->isPaused);
        if (byKey) {
            eng::Input::SetKey("Return", true);
            Frames(1);
            eng::Input::SetKey("Return", false);
        } else {
            ASSERT_TRUE(Tap("IntroSkip"));
        }
        EXPECT_EQ(eng::Time::timeScale, 1);
        EXPECT_FALSE(gm->isPaused);
        EXPECT_EQ(gm->BGMSource->clip(), gm->BGMFiles[0]);
        Frames(1);
        EXPECT_EQ(gm->StartingScene, nullptr) << "the popup is gone";
    }
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("PlayScene"));
    intro = GameManager::GM->StartingScene->GetComponentsInChildren<stringpopup>()[0];
    Frames(kIntroFrames + 1);
    EXPECT_TRUE(StartShown());
    EXPECT_FALSE(Find("IntroSkip"));
}

using CreditsTest = JourneyScene;

TEST_F(CreditsTest, AClearHasItsMomentThenTheTextRisesFromBlackAndLeadsBackToTheLobby) {
    RunFigures::rounds = 100;
    RunFigures::seconds = 3725.6;
    RunFigures::defeated = 812;
    RunFigures::bosses = 9;
    gotosetting::SeedCnt = 1450;
    Enter("Ending");
    ASSERT_TRUE(Find("Figures"));
    EXPECT_EQ(Find("Figures")->GetComponent<eng::Text>()->text,
              "<color=#B9C0E0>ROUNDS</color>   100\n<color=#B9C0E0>TIME</color>   1:02:05\n"
              "<color=#B9C0E0>MONSTERS DEFEATED</color>   803\n"
              "<color=#B9C0E0>BOSSES DEFEATED</color>   9\n"
              "<color=#B9C0E0>SEEDS EARNED</color>   1450");
    EXPECT_FALSE(Find("Credits")) << "the credits wait for the clear's moment";
    int moment = 1;
    for (; !Find("Credits") && moment < 1000; ++moment) Frames(1);
    EXPECT_EQ(moment, 361) << "six seconds";
    EXPECT_FALSE(Find("Figures"));
    auto* credits = Find("Credits")->GetComponent<scenechanger>();
    ASSERT_TRUE(credits);
    Frames(1);
    eng::Text* text = credits->Text;
    EXPECT_EQ(text->text, content::CreditsText());
    struct Case {
        int frame;
        float level;
    };
    int at = 0;
    for (Case c : {Case{0, 0}, Case{30, 30 / 59.0f}, Case{59, 1}, Case{100, 1}}) {
        Frames(c.frame - at);
        at = c.frame;
        EXPECT_FLOAT_EQ(text->color.r, c.level) << c.frame;
        EXPECT_FLOAT_EQ(text->color.g, c.level) << c.frame;
        EXPECT_FLOAT_EQ(text->color.b, c.level) << c.frame;
        EXPECT_EQ(text->color.a, 1) << c.frame;
    }
    // 120 frames of colour, 3.5 s, "THE END.", 1.5 s, the lobby.
    Frames(325 - at);
    EXPECT_EQ(text->text, content::CreditsText());
    Frames(10);
    EXPECT_EQ(text->text, "THE END.");
    Frames(80);
    EXPECT_EQ(eng::SceneManager::activeSceneName(), "Ending");
    Frames(10);
    EXPECT_EQ(eng::SceneManager::activeSceneName(), "Setting");
}

}  // namespace
