// The HUD's pause and swap buttons and the panels behind them, by taps and by keys: pause
// and resume, save and quit or the force-quit panel, the slot swap, and what a screen on
// top blocks.
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/RoundKeys.h"
#include "game/rounds/Seeds.h"
#include "game/screens/FPSDisplay.h"
#include "game/screens/Swap.h"
#include "tests/game/rounds/PlaySceneTest.h"

namespace screens_test {
namespace {

class InPlayButtons : public PlaySceneTest {
  protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        gm = &Play();
        ClearRound(*gm);
    }
    // A finger's tap on the topmost shown object named `name`.
    void Tap(const std::string& name) {
        eng::GameObject* target = nullptr;
        for (auto& o : scene().objects())
            if (o->name == name && o->activeInHierarchy()) target = o.get();
        ASSERT_NE(target, nullptr) << name;
        eng::UITapCentre(scene(), *target, 5);
    }
    // A key goes down and up over two whole frames (input is read at a frame's start).
    static void Frame() { eng::Engine::Frame(1.0 / 60.0); }
    void Key(const char* name) {
        eng::Input::SetKey(name, true);
        Frame();
        eng::Input::SetKey(name, false);
        Frame();
    }
    bool PanelShown() { return scene().Find("PausePanel") != nullptr; }
    GameManager* gm = nullptr;
};

TEST_F(InPlayButtons, PauseHoldsTheGameAndResumeLetsItGo) {
    Tap("PauseButton");
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(gm->isPaused);
    EXPECT_EQ(eng::Time::timeScale, 0);
    Tap("Resume");
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(gm->isPaused);
    EXPECT_EQ(eng::Time::timeScale, 1);
}

TEST_F(InPlayButtons, ASaveTooEarlyExplainsAndBackReturnsToThePausePanel) {
    gm->StageNum = 5;
    Tap("PauseButton");
    Tap("Save");
    EXPECT_TRUE(gm->ForceQuitUI->activeSelf());
    EXPECT_FALSE(eng::Files::Exists(RoundKeys::SaveFilePath()));
    Tap("Back");
    EXPECT_FALSE(gm->ForceQuitUI->activeSelf());
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(gm->isPaused);
    EXPECT_EQ(eng::Time::timeScale, 0);

    // Leaving without saving from the panel goes to the lobby.
    Tap("Save");
    Tap("Exit");  // the force-quit panel's, on top of the pause panel's
    Step();
    EXPECT_EQ(eng::SceneManager::activeSceneName(), "Setting");
    EXPECT_FALSE(eng::Files::Exists(RoundKeys::SaveFilePath()));
}

TEST_F(InPlayButtons, ASaveAtASavePointWritesTheGameAndLeaves) {
    gm->StageNum = 11;
    gm->LoadStage(11);
    Tap("PauseButton");
    Tap("Save");
    Step();
    EXPECT_TRUE(eng::Files::Exists(RoundKeys::SaveFilePath()));
    EXPECT_EQ(eng::SceneManager::activeSceneName(), "Setting");
}

TEST_F(InPlayButtons, EscapeOpensAndClosesThePanelAndLosingFocusPauses) {
    Key("Escape");
    EXPECT_TRUE(PanelShown());
    Key("Escape");
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(gm->isPaused);

    gm->StageNum = 3;
    Key("Escape");
    Tap("Save");
    Key("Escape");  // closes the force-quit panel, as its back button does
    EXPECT_FALSE(gm->ForceQuitUI->activeSelf());
    EXPECT_TRUE(PanelShown());
    Key("Escape");
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(gm->isPaused);

    // Enter takes the safe choice of the panel on top: back from the refusal, then resume.
    Key("Escape");
    Tap("Save");
    Key("Return");
    EXPECT_FALSE(gm->ForceQuitUI->activeSelf());
    EXPECT_TRUE(PanelShown());
    Key("Return");
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(gm->isPaused);

    eng::Input::FeedFocus(false);
    Frame();
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(gm->isPaused);
    eng::Input::FeedFocus(true);
    Frame();
    EXPECT_TRUE(PanelShown()) << "coming back waits for the player";
}

TEST_F(InPlayButtons, AScreenOnTopBlocksThePauseButtonAndTheKeys) {
    Seeds::SetBalance(0);
    gm->WUUIObject->SetActive(true);
    Key("Escape");
    EXPECT_FALSE(PanelShown());
    eng::Vec3 at = MoveCharacter::MC->transform()->position();
    eng::Input::SetKey("D", true);
    for (int i = 0; i < 20; ++i) Frame();
    eng::Input::SetKey("D", false);
    EXPECT_EQ(MoveCharacter::MC->transform()->position(), at) << "the stick is under the screen";
}

TEST_F(InPlayButtons, PausingDoesNotTakeOverAnotherScreensHold) {
    gm->isPaused = true;  // as the intro holds the game
    eng::Time::timeScale = 0;
    Tap("PauseButton");
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(gm->isPaused);
}

TEST_F(InPlayButtons, SwapTradesTheSlotsAndItsPicture) {
    gm->MyWeapon = {WeaponData(5, -1), WeaponData(6, 2)};
    Swap::isZero = true;
    MoveCharacter::MC->WeaponSetting(5);
    Swap* swap = scene().Find("SwapButton")->GetComponent<Swap>();
    Tap("SwapButton");
    EXPECT_EQ(MoveCharacter::MC->code, 6);
    EXPECT_FALSE(Swap::isZero);
    EXPECT_EQ(swap->MyImage->sprite, swap->ImagePool[1]);
    Key("Tab");
    EXPECT_EQ(MoveCharacter::MC->code, 5);
    EXPECT_TRUE(Swap::isZero);
    EXPECT_EQ(swap->MyImage->sprite, swap->ImagePool[0]);

    EXPECT_EQ(swap->MyImage->color.a, 1);
    gm->MyWeapon[1] = WeaponData(-1);
    Step();
    EXPECT_LT(swap->MyImage->color.a, 1) << "faded: there is nothing to swap to";
    Tap("SwapButton");
    EXPECT_EQ(MoveCharacter::MC->code, 5) << "an empty slot is not taken up";
    EXPECT_TRUE(Swap::isZero);
    EXPECT_EQ(swap->MyImage->sprite, swap->ImagePool[0]);
}

TEST_F(InPlayButtons, FThreeTogglesTheFrameTimeOverlay) {
    Key("F3");
    EXPECT_TRUE(FPSDisplay::shown);
    Key("F3");
    EXPECT_FALSE(FPSDisplay::shown);
}

}  // namespace
}  // namespace screens_test
