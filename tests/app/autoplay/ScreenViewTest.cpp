// The built-in player reads the screens straight from the game's objects; what it reads
// must be what the console's dump prints, in the lobby, on a round's intro, in play and on
// the pause panel.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/autoplay/ScreenView.h"
#include "app/console/Console.h"
#include "tests/support/ContentTest.h"

namespace {

class ScreenViewTest : public testing_support::ContentTest {
  protected:
    // A failed ASSERT here returns from Send alone: the test is marked failed, yet its later lines
    // still run. A reply without an "ok" field counts as refused.
    void Send(const std::string& line) {
        auto reply = nlohmann::json::parse(console_.Handle(line));
        ASSERT_TRUE(reply.value("ok", false)) << line << ": " << reply.dump();
    }

    // The view against the dump, field by field.
    void ExpectAsDumped(const std::string& when) {
        // Both are taken with no frame run between them, so a difference lies in the reading and
        // not in the game having moved on.
        const autoplay::ScreenView v = autoplay::ReadScreens();
        const console::Json d = console::BuildDump();
        EXPECT_EQ(v.scene, d["scene"].get<std::string>()) << when;
        EXPECT_EQ(v.seeds, d["prefs"]["seeds"].get<int>()) << when;
        EXPECT_DOUBLE_EQ(v.timeScale, d["timeScale"].get<double>()) << when;
        const console::Json& screens = d["screens"];
        if (v.scene == "Setting") {
            EXPECT_EQ(v.dialog, screens.value("CheckBox", false)) << when;
        }
        // The fields below are compared in PlayScene only. Since d is const, [] on a key it lacks
        // is undefined in nlohmann::json, so the early return also keeps other scenes from asking
        // for keys they may not have.
        if (v.scene != "PlayScene") return;
        EXPECT_EQ(v.round, d["game"]["StageNum"].get<int>()) << when;
        EXPECT_EQ(v.paused, d["game"]["isPaused"].get<bool>()) << when;
        EXPECT_EQ(v.ending, d["statics"]["isEnding"].get<bool>()) << when;
        EXPECT_EQ(v.result, screens["ResultUI"].get<bool>()) << when;
        EXPECT_EQ(v.forceQuit, screens["ForceQuitUI"].get<bool>()) << when;
        EXPECT_EQ(v.cards, screens["WPG"].get<bool>()) << when;
        EXPECT_EQ(v.upgrades, screens["WUUI"].get<bool>()) << when;
        EXPECT_EQ(v.intro, screens["StartingScene"].get<bool>()) << when;
    }

    console::Console console_;
};

TEST_F(ScreenViewTest, ReadsWhatTheDumpPrints) {
    Send("set seeds 40");
    Send("scene Setting");
    Send("frames 2");
    ExpectAsDumped("lobby");

    Send("scene PlayScene");
    Send("frames 2");
    ExpectAsDumped("intro");
    // ExpectAsDumped proves only that the two agree, which they would also do if both missed the
    // intro; this makes sure the intro really is showing.
    EXPECT_TRUE(autoplay::ReadScreens().intro);
    Send("seconds 16.5");
    Send("press intro");
    Send("set StageNum 7");
    Send("frames 2");
    ExpectAsDumped("round 7");
    EXPECT_EQ(autoplay::ReadScreens().round, 7);
    Send("press pause");
    Send("frames 2");
    ExpectAsDumped("paused");
    EXPECT_TRUE(autoplay::ReadScreens().paused);
}

}  // namespace
