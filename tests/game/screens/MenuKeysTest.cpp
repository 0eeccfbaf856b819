// Enter and Escape on a desktop: the topmost dialog takes the key, a held key presses once,
// and Escape in the lobby asks before the program ends.
#include "JourneyScene.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/rounds/GameManager.h"
#include "game/screens/gotosetting.h"

namespace {

// Presses keys in the running lobby and play scenes and checks which control answers. Each test
// enters a scene, presses keys through Hold, then reads the active scene, the dialogs found by
// name or the quit request. Hold releases the key and runs one more frame, so two calls in a row
// count as two presses.
class MenuKeysTest : public JourneyScene {
  protected:
    // A key pressed down for this many frames.
    static void Hold(const char* key, int frames) {
        eng::Input::SetKey(key, true);
        Frames(frames);
        eng::Input::SetKey(key, false);
        Frames(1);
    }
};

TEST_F(MenuKeysTest, EnterTakesTheTopmostMainButtonOnceWhileHeld) {
    WriteSave(21);
    Enter("Title");
    Hold("Return", 3);
    EXPECT_EQ(eng::SceneManager::activeSceneName(), "Setting");
    Hold("Return", 3);
    EXPECT_TRUE(Find("CheckBox")) << "start asks first: a saved game can be continued";
    EXPECT_FALSE(eng::SceneManager::loadingProgress()) << "a held key is one press";
    Hold("Keypad Enter", 2);
    EXPECT_TRUE(eng::Prefs::GetBool(RoundKeys::IsContinueKey)) << "Enter is the dialog's CONTINUE";
    // Loading takes a number of frames not fixed here, so the loop ends once the lobby is left and
    // gives up after 100 frames. StageNum is read afterwards, when the saved round 21 should be in
    // place.
    for (int i = 0; i < 100 && eng::SceneManager::activeSceneName() == "Setting"; ++i) Frames(1);
    EXPECT_EQ(GameManager::GM->StageNum, 21);
}

TEST_F(MenuKeysTest, EscapeInTheLobbyAsksBeforeTheGameEnds) {
    WriteSave(21);
    Enter("Setting");
    ASSERT_TRUE(Tap("StartButton"));
    Hold("Escape", 1);
    EXPECT_FALSE(Find("CheckBox")) << "Escape first closes the dialog on top";
    EXPECT_FALSE(Find("QuitDialog"));
    Hold("Escape", 1);
    EXPECT_TRUE(Find("QuitDialog"));
    Hold("Escape", 1);
    EXPECT_FALSE(Find("QuitDialog")) << "and Escape again stays";
    EXPECT_FALSE(eng::Application::quitRequested());
    // The dialog was closed by the last Escape, so this one opens it again and Return then
    // confirms it.
    Hold("Escape", 1);
    Hold("Return", 1);
    EXPECT_TRUE(eng::Application::quitRequested());
}

TEST_F(MenuKeysTest, EnterStartsPlayFromTheIntro) {
    gotosetting::isEnding = true;
    Enter("PlayScene");
    EXPECT_FALSE(gotosetting::isEnding) << "a clear belongs to the run that made it";
    Frames(982);
    Hold("Return", 1);
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_FALSE(GameManager::GM->isPaused);
    EXPECT_FALSE(Find("StartingScene"));
}

}  // namespace
