// The virtual pad alone, through the console: the title, the lobby's start, the intro and
// a fight in round 1; the focus moves between the lobby's buttons and the settings panel
// changes and keeps a setting.
#include <gtest/gtest.h>

#include <string>

#include "RunGame.h"

namespace {

using Json = nlohmann::ordered_json;
using scenario::RunGame;

// A button pressed and let go, then a frame.
std::string Tap(const std::string& button) {
    return "pad button " + button + " down\nframes 1\npad button " + button + " up\nframes 1\n";
}

TEST(PadJourney, FromTheTitleToAFightWithThePadAlone) {
    std::string script = "pad connect\nscene Title\nframes 2\n" + Tap("a") + "frames 2\n" +
                         "dump\n" + Tap("a") + "seconds 3\ndump\n" + "seconds 17\n" + Tap("a") +
                         "frames 2\ndump\n" +
                         // Walk right, then aim up and attack with the trigger.
                         "pad axis leftx 32767\nseconds 0.5\npad axis leftx 0\n"
                         "pad axis righty -32768\npad axis righttrigger 32767\nframes 2\n"
                         "pad axis righttrigger 0\npad axis righty 0\nframes 2\ndump\n";
    auto r = RunGame({"--headless", "--console", "--seed", "3"}, script);
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    std::vector<Json> dumps;
    for (const std::string& line : r.lines) {
        Json j = Json::parse(line);
        EXPECT_FALSE(j.contains("ok") && !j["ok"].get<bool>()) << line;
        if (j.contains("frame")) dumps.push_back(j);
    }
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[0]["scene"], "Setting") << "south on the title's START";
    EXPECT_EQ(dumps[1]["scene"], "PlayScene") << "south on the lobby's START, focused first";
    EXPECT_TRUE(dumps[1]["screens"]["StartingScene"].get<bool>()) << "a new run's intro";
    EXPECT_FALSE(dumps[2]["screens"]["StartingScene"].get<bool>()) << "south starts the round";
    EXPECT_EQ(dumps[2]["timeScale"], 1.0);
    const Json& fight = dumps[3]["player"];
    EXPECT_GT(fight["x"].get<double>(), 0.5) << "the left stick walked the character right";
    EXPECT_TRUE(fight["rolling"].get<bool>()) << "letting go of the trigger attacked";
    EXPECT_GT(fight["vy"].get<double>(), 0) << "up, where the right stick pointed";
}

TEST(PadJourney, TheSettingsPanelByPadChangesAndKeepsASetting) {
    // Lobby: START is focused; up to a stat card's button, up again to SETTINGS above it.
    std::string script = "pad connect\nscene Setting\nframes 2\n" + Tap("dpup") + Tap("dpup") +
                         Tap("a") + "frames 20\ndump\n" +
                         // The music slider is focused first; left turns it down a tenth.
                         Tap("dpleft") + Tap("dpleft") + "dump\n" + Tap("b") + "press back\n";
    auto r = RunGame({"--headless", "--console"}, script);
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    std::vector<Json> dumps;
    for (const std::string& line : r.lines)
        if (Json j = Json::parse(line); j.contains("frame")) dumps.push_back(j);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["settings"]["music"], 1.0);
    EXPECT_EQ(dumps[1]["settings"]["music"], 0.8) << "two steps down on the music slider";
    EXPECT_EQ(Json::parse(r.lines.back())["ok"], false) << "east closed the panel: no back left";
}

}  // namespace
