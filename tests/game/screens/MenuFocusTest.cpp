// The menus' focus on every screen, one table row a screen: where it starts, that Tab and
// Shift+Tab go round the screen's buttons in reading order, that the D-pad reaches every
// button from every other (no screen keeps the pad in a corner), that the south button or
// Enter presses the focused button and that Escape or the east button goes back.
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "JourneyScene.h"
#include "PastIntro.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/monsters/Mob.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/Seeds.h"
#include "game/screens/MenuFocus.h"
#include "game/settings/PlayerSettings.h"
#include "game/weapons/WeaponUpgradeUI.h"
#include "game/weapons/Weaponandperkget.h"

namespace {

class MenuFocusTest;

struct ScreenCase {
    const char* name;
    void (*open)(MenuFocusTest&);
    const char* first;                 // focused when the screen comes up
    std::vector<const char*> buttons;  // every button that can take the focus, reading order
    // Inputs, each with the button focused after it ("pad:NAME" a pad button, "stick:DIR"
    // the left stick tilted, else a key); the last press acts, checked by `pressed`.
    std::vector<std::pair<const char*, const char*>> moves;
    const char* press;
    bool (*pressed)(MenuFocusTest&);
    const char* back;
    bool (*wentBack)(MenuFocusTest&);
};

// The settings panel's buttons, alike from the lobby and from pause.
const std::vector<const char*> kSettingsOrder{
    "MusicSlider", "EffectsSlider", "StickFixed", "StickFloating", "StickDynamic", "LeftHanded",
    "Shake",       "Haptics",       "FrameTime",  "Hints",         "Back"};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuFocusTest : public JourneyScene, public testing::WithParamInterface<ScreenCase> {
  public:
    using JourneyScene::Enter;
    using JourneyScene::Frames;
    using JourneyScene::Tap;
    using JourneyScene::WriteSave;

    void SetUp() override {
        JourneyScene::SetUp();
        // A pad is in the player's hands: the focus shows from the start.
        eng::Input::SetPadConnected(true);
    }

    // One input pressed and let go, a frame each.
    void Give(const std::string& input) {
        using eng::Input;
        if (input.rfind("pad:", 0) == 0) {
            Input::SetPadButton(input.substr(4), true);
            Frames(1);
            Input::SetPadButton(input.substr(4), false);
        } else if (input.rfind("stick:", 0) == 0) {
            const std::string dir = input.substr(6);
            const char* axis = dir == "left" || dir == "right" ? "leftx" : "lefty";
            Input::SetPadAxis(axis, dir == "left" || dir == "up" ? -1.0f : 1.0f);
            Frames(1);
            Input::SetPadAxis(axis, 0);
        } else if (input == "Shift+Tab") {
            Input::SetKey("Left Shift", true);
            Give("Tab");
            Input::SetKey("Left Shift", false);
        } else {
            Input::SetKey(input, true);
            Frames(1);
            Input::SetKey(input, false);
        }
        Frames(1);
    }
    // The shown object of this name on the topmost panel (built last), or null.
    eng::GameObject* Top(const std::string& name) {
        eng::GameObject* top = nullptr;
        for (auto& o : scene().objects())
            if (!o->isDestroyed() && o->activeInHierarchy() && o->name == name) top = o.get();
        return top;
    }
    // The button the mouse rests on takes the focus.
    void Hover(const std::string& name) {
        eng::GameObject* go = Top(name);
        ASSERT_NE(go, nullptr) << name;
        eng::Input::FeedMousePosition(go->GetComponent<eng::RectTransform>()->CanvasCenter());
        Frames(1);
        ASSERT_EQ(Focused(), name);
    }
    std::string Focused() {
        auto focus = scene().FindObjectsOfType<MenuFocus>();
        if (focus.empty() || !focus[0]->focused()) return "(none)";
        return focus[0]->focused()->name;
    }
    eng::GameObject* Ring() { return Top("FocusRing"); }

    // The play scene's round 1 under way, past the intro, with no monsters.
    GameManager& Play() {
        eng::SceneManager::LoadSceneNow("PlayScene");
        testing_support::SkipIntro();
        GameManager& gm = *GameManager::GM;
        gm.StopRoutine("Spawn");
        for (Mob* m : scene().FindObjectsOfType<Mob>()) eng::Destroy(m->gameObject());
        Frames(2);
        return gm;
    }
    void Pause() {
        Play();
        Give("pad:start");
    }
    // A screen's taps are held off a moment after it opens.
    static void Settle() { Frames(30); }
};

bool Shown(MenuFocusTest& t, const char* name) {
    return t.Top(name) != nullptr;
}
bool InPlay() {
    return GameManager::GM && !GameManager::GM->isPaused && eng::Time::timeScale == 1;
}

const ScreenCase kScreens[] = {
    {"Title",
     [](MenuFocusTest& t) { t.Enter("Title"); },
     "TitleButton",
     {"TitleButton"},
     {{"pad:dpdown", "TitleButton"}, {"Tab", "TitleButton"}},
     "pad:a",
     [](MenuFocusTest& t) {
         t.Frames(2);
         return eng::SceneManager::activeSceneName() == "Setting";
     },
     "Escape",
     [](MenuFocusTest& t) {
         t.Frames(2);
         return eng::SceneManager::activeSceneName() == "Title" &&
                !eng::Application::quitRequested();
     }},
    {"Lobby",
     [](MenuFocusTest& t) { t.Enter("Setting"); },
     "StartButton",
     {"QuitButton", "SettingsButton", "StatButton0", "StatButton1", "StatButton2", "StatButton3",
      "RecordsButton", "StartButton", "DailyButton"},
     {{"pad:dpup", "StatButton1"},
      {"stick:right", "StatButton2"},
      {"Right", "StatButton3"},
      {"pad:dpdown", "DailyButton"},
      {"Left", "StartButton"},
      {"pad:dpleft", "RecordsButton"},
      {"Shift+Tab", "StatButton3"},
      {"Tab", "RecordsButton"},
      {"Tab", "StartButton"},
      {"Tab", "DailyButton"},
      {"Tab", "QuitButton"},
      {"pad:dpright", "SettingsButton"}},
     "Return",
     [](MenuFocusTest& t) { return Shown(t, "SettingsPanel"); },
     "pad:b",
     [](MenuFocusTest& t) { return Shown(t, "QuitDialog"); }},
    {"Lobby settings",
     [](MenuFocusTest& t) {
         t.Enter("Setting");
         t.Tap("SettingsButton");
         t.Settle();
     },
     "MusicSlider",
     kSettingsOrder,
     {{"Down", "EffectsSlider"},
      {"pad:dpdown", "StickFixed"},
      {"stick:right", "StickFloating"},
      {"Right", "StickDynamic"},
      {"pad:dpdown", "LeftHanded"},
      {"Shift+Tab", "StickDynamic"},
      {"Tab", "LeftHanded"}},
     "pad:a",
     [](MenuFocusTest&) { return PlayerSettings::Current().lefthanded; },
     "Escape",
     [](MenuFocusTest& t) { return !Shown(t, "SettingsPanel") && Shown(t, "StartButton"); }},
    {"Continue dialog",
     [](MenuFocusTest& t) {
         t.WriteSave(21);
         t.Enter("Setting");
         t.Tap("StartButton");
         t.Frames(1);
     },
     "YesButton",
     {"Back", "YesButton", "NoButton"},
     {{"pad:dpright", "NoButton"}, {"Up", "Back"}, {"Tab", "YesButton"}, {"Right", "NoButton"}},
     "Return",
     [](MenuFocusTest& t) {
         return Shown(t, "LoadingPanel") && !eng::Prefs::GetBool(RoundKeys::IsContinueKey);
     },
     "pad:b",
     [](MenuFocusTest& t) { return !Shown(t, "CheckBox") && Shown(t, "StartButton"); }},
    {"Quit dialog",
     [](MenuFocusTest& t) {
         t.Enter("Setting");
         t.Tap("QuitButton");
         t.Frames(1);
     },
     "QuitYes",
     {"QuitYes", "Back"},
     {{"pad:dpright", "Back"}, {"Left", "QuitYes"}, {"Tab", "Back"}},
     "pad:a",
     [](MenuFocusTest& t) { return !Shown(t, "QuitDialog") && !eng::Application::quitRequested(); },
     "Escape",
     [](MenuFocusTest& t) {
         return !Shown(t, "QuitDialog") && !eng::Application::quitRequested();
     }},
    {"Weapon pick",
     [](MenuFocusTest& t) {
         GameManager& gm = t.Play();
         gm.StageNum = 9;
         gm.WPGObject->SetActive(true);
         gm.WPG->SettingATK();
         t.Frames(61);  // its cards wait a second
     },
     "Pick0",
     {"Pick0", "Pick1", "Pick2", "Pass"},
     {{"pad:dpright", "Pick1"},
      {"stick:right", "Pick2"},
      {"Down", "Pass"},
      {"pad:dpup", "Pick1"},
      // North swaps the slot in play; over the cards it takes none of them.
      {"pad:y", "Pick1"}},
     "pad:a",
     [](MenuFocusTest& t) {
         // The middle card's weapon is in its slot.
         GameManager* gm = GameManager::GM;
         const Weaponandperkget* pick = gm->WPG;
         bool taken = false;
         for (const WeaponData& slot : gm->MyWeapon)
             taken |= slot.weaponID == pick->SelectableWeapons[1] &&
                      slot.weaponOption == pick->SelectableWeaponOptions[1];
         return taken && !Shown(t, "WPG") && gm->StageNum == 10;
     },
     // A pick cannot be gone back on: Escape neither passes nor pauses over it.
     "Escape",
     [](MenuFocusTest& t) {
         return Shown(t, "WPG") && !Shown(t, "PausePanel") && GameManager::GM->isPaused;
     }},
    {"Weapon upgrade",
     [](MenuFocusTest& t) {
         GameManager& gm = t.Play();
         Seeds::SetBalance(500);
         gm.StageNum = 14;
         gm.WUUIObject->SetActive(true);
         t.Settle();
     },
     "UpgradeView",
     {"UpgradeView", "RerollView", "Upgrade0", "Upgrade1", "UpgradeDone"},
     {{"pad:dpdown", "Upgrade0"},
      {"Right", "Upgrade1"},
      {"Right", "UpgradeDone"},
      {"stick:up", "Upgrade1"},
      {"pad:dpup", "RerollView"},
      {"pad:dpleft", "UpgradeView"},
      {"pad:dpright", "RerollView"}},
     "pad:a",
     [](MenuFocusTest& t) { return Shown(t, "RerollCards") && Shown(t, "Reroll0"); },
     "Escape",
     [](MenuFocusTest& t) { return Shown(t, "WUUI"); }},
    {"Option reroll",
     [](MenuFocusTest& t) {
         GameManager& gm = t.Play();
         Seeds::SetBalance(500);
         gm.StageNum = 14;
         gm.WUUIObject->SetActive(true);
         t.Settle();
         t.Tap("RerollView");
         t.Settle();
     },
     "UpgradeView",
     {"UpgradeView", "RerollView", "Reroll0", "Reroll1", "UpgradeDone"},
     {{"pad:dpdown", "Reroll0"},
      {"pad:dpright", "Reroll1"},
      {"stick:right", "UpgradeDone"},
      {"Left", "Reroll1"},
      {"Left", "Reroll0"}},
     "pad:a",
     [](MenuFocusTest&) { return Seeds::Balance() == 500 - WeaponUpgradeUI::RerollPrice; },
     "Escape",
     [](MenuFocusTest& t) { return Shown(t, "WUUI") && Shown(t, "RerollCards"); }},
    {"Pause",
     [](MenuFocusTest& t) { t.Pause(); },
     "Resume",
     {"Resume", "SettingsButton", "Save", "Exit"},
     {{"pad:dpdown", "SettingsButton"},
      {"stick:down", "Save"},
      {"Down", "Exit"},
      {"Tab", "Resume"},
      {"Shift+Tab", "Exit"},
      {"pad:dpup", "Save"},
      {"Up", "SettingsButton"}},
     "Return",
     [](MenuFocusTest& t) { return Shown(t, "SettingsPanel") && GameManager::GM->isPaused; },
     "pad:b",
     [](MenuFocusTest& t) { return !Shown(t, "PausePanel") && InPlay(); }},
    {"Pause settings",
     [](MenuFocusTest& t) {
         t.Pause();
         t.Tap("SettingsButton");
         t.Settle();
     },
     "MusicSlider",
     kSettingsOrder,
     {{"pad:dpdown", "EffectsSlider"},
      {"Down", "StickFixed"},
      {"Down", "LeftHanded"},
      {"stick:down", "Shake"}},
     "Return",
     [](MenuFocusTest&) { return !PlayerSettings::Current().shake; },
     "pad:b",
     [](MenuFocusTest& t) { return !Shown(t, "SettingsPanel") && Shown(t, "PausePanel"); }},
    {"Too early to save",
     [](MenuFocusTest& t) {
         t.Pause();
         GameManager::GM->StageNum = 5;
         t.Tap("Save");
         t.Settle();
     },
     "Back",
     {"Back", "Exit"},
     {{"pad:dpright", "Exit"}, {"Tab", "Back"}},
     "pad:a",
     [](MenuFocusTest& t) { return !Shown(t, "ForceQuitUI") && Shown(t, "PausePanel"); },
     "pad:b",
     [](MenuFocusTest& t) { return !Shown(t, "ForceQuitUI") && Shown(t, "PausePanel"); }},
    {"Result",
     [](MenuFocusTest& t) {
         t.Play();
         Seeds::SetBalance(100);
         MoveCharacter::MC->HP = 0;
         MoveCharacter::MC->HPBarsRefresh();
         t.Frames(61);  // its buttons wait a second
     },
     "Result",
     {"Continue", "Result"},
     {{"pad:dpleft", "Continue"}, {"Tab", "Result"}, {"Left", "Continue"}},
     "pad:a",
     [](MenuFocusTest& t) { return !Shown(t, "ResultUI") && MoveCharacter::MC->HP > 0; },
     // Nothing to go back to: the screen stays until the player chooses.
     "Escape",
     [](MenuFocusTest& t) { return Shown(t, "ResultUI") && !Shown(t, "PausePanel"); }},
};

TEST_P(MenuFocusTest, StartsInPlaceTabsInReadingOrderAndMovesWhereTheInputsPoint) {
    const ScreenCase& c = GetParam();
    c.open(*this);
    ASSERT_EQ(Focused(), c.first);
    ASSERT_NE(Ring(), nullptr) << "the focus shows";
    EXPECT_EQ(Ring()->transform()->parent(), Top(c.first)->transform());

    // Tab goes once round every button, in reading order, and Shift+Tab back.
    const size_t n = c.buttons.size();
    size_t at = 0;
    while (at < n && c.buttons[at] != Focused()) ++at;
    ASSERT_LT(at, n) << Focused() << " is not one of the screen's buttons";
    for (size_t i = 1; i <= n; ++i) {
        Give("Tab");
        EXPECT_EQ(Focused(), c.buttons[(at + i) % n]) << "Tab " << i;
    }
    Give("Shift+Tab");
    EXPECT_EQ(Focused(), c.buttons[(at + n - 1) % n]);
    Give("Tab");

    for (const auto& [input, focused] : c.moves) {
        Give(input);
        EXPECT_EQ(Focused(), focused) << "after " << input;
    }
    Give(c.press);
    EXPECT_TRUE(c.pressed(*this)) << c.press << " on " << c.moves.back().second;
}

// From each button the D-pad's four ways lead somewhere; together they reach every button
// from every other, so no button is out of reach and none is a corner the pad cannot leave.
TEST_P(MenuFocusTest, TheDpadReachesEveryButtonFromEveryOther) {
    const ScreenCase& c = GetParam();
    c.open(*this);
    std::map<std::string, std::set<std::string>> next;
    for (const char* from : c.buttons) {
        for (const char* way : {"pad:dpup", "pad:dpdown", "pad:dpleft", "pad:dpright"}) {
            Hover(from);
            Give(way);
            next[from].insert(Focused());
        }
    }
    for (const char* start : c.buttons) {
        std::set<std::string> reached{start};
        std::vector<std::string> todo{start};
        while (!todo.empty()) {
            std::string b = todo.back();
            todo.pop_back();
            for (const std::string& to : next[b])
                if (reached.insert(to).second) todo.push_back(to);
        }
        for (const char* b : c.buttons)
            EXPECT_TRUE(reached.count(b)) << "from " << start << " the D-pad never reaches " << b;
    }
}

TEST_P(MenuFocusTest, EscapeOrEastGoesBack) {
    const ScreenCase& c = GetParam();
    c.open(*this);
    Give(c.back);
    EXPECT_TRUE(c.wentBack(*this)) << c.back;
}

// A panel opened from a button gives the focus back to that button when it closes.
using MenuFocusReturn = MenuFocusTest;
TEST_F(MenuFocusReturn, ClosingAPanelFocusesTheButtonThatOpenedIt) {
    Pause();
    Settle();
    Give("Down");
    ASSERT_EQ(Focused(), "SettingsButton");
    Give("Return");
    Settle();
    ASSERT_NE(Top("SettingsPanel"), nullptr);
    EXPECT_NE(Focused(), "SettingsButton");
    Give("Escape");
    Settle();
    ASSERT_EQ(Top("SettingsPanel"), nullptr);
    EXPECT_EQ(Focused(), "SettingsButton");
}

INSTANTIATE_TEST_SUITE_P(EachScreen, MenuFocusTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

}  // namespace
