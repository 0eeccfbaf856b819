// The whole journey through the console: title, lobby and a stat bought, the loading bar,
// the intro, round 1 with the stat applied, a save at round 11, the continue dialog and
// the continued run, and a cleared run's credits back to the lobby.
#include <gtest/gtest.h>

#include <string>

#include "RunGame.h"

using scenario::RunGame;

TEST(Journey, FromTheTitleThroughASavedRunToTheCredits) {
    // Each command gets one reply line, so a command's position in the script is also its index in
    // r.lines. The counts beside the strings track this: adding or removing a command shifts every
    // later index used below.
    const std::string script =
        "scene Title\nframes 1\ndump\n"                                                  // 0-2
        "set seeds 100\npress title\nframes 2\n"                                         // 3-5
        "press stat0\nframes 1\ndump\n"                                                  // 6-8
        "press start\nframes 1\ndump\nframes 40\ndump\n"                                 // 9-13
        "seconds 16.5\npress intro\nframes 2\ndump\n"                                    // 14-17
        "set StageNum 11\nload 11\nframes 2\npress pause\npress save\nframes 2\ndump\n"  // 18-24
        "press start\nframes 1\ndump\npress yes\nframes 40\ndump\n"                      // 25-30
        "set isEnding 1\nset player.HP 0\nseconds 1.1\ndump\n"                           // 31-34
        "press result\nframes 3\ndump\nseconds 13.5\ndump\n";                            // 35-39
    // No --data-dir is named, so the run starts in a fresh folder. The seed and stat counts below
    // rely on no earlier purchase or saved game.
    auto r = RunGame({"--headless", "--console", "--seed", "3"}, script);
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    ASSERT_EQ(r.lines.size(), 40u);
    // A refused command answers with ok false while the program still exits with 0, so the exit
    // status alone would not show a press that found no button.
    for (size_t i : {4, 6, 9, 15, 19, 22, 23, 25, 28, 35})
        EXPECT_EQ(r.lines[i], R"({"ok":true})") << "line " << i;

    EXPECT_EQ(r.Reply(2)["scene"], "Title");
    auto bought = r.Reply(8);
    EXPECT_EQ(bought["scene"], "Setting");
    // 100 seeds were set on the title and one upgrade costs 60, which leaves 40.
    EXPECT_EQ(bought["prefs"]["seeds"], 40);
    EXPECT_EQ(bought["prefs"]["STAT20"], 1);
    EXPECT_EQ(bought["events"]["toasts"], nlohmann::ordered_json::array({"Upgrade Completed"}));

    // One frame after the press the lobby is still the scene, with the bar partly filled; 40
    // frames later the play scene has replaced it.
    auto loading = r.Reply(11);
    EXPECT_EQ(loading["scene"], "Setting");
    EXPECT_GT(loading["loading"].get<double>(), 0);
    EXPECT_LT(loading["loading"].get<double>(), 0.9);
    auto intro = r.Reply(13);
    EXPECT_EQ(intro["scene"], "PlayScene");
    EXPECT_FALSE(intro.contains("loading"));
    EXPECT_TRUE(intro["screens"]["StartingScene"].get<bool>());
    EXPECT_EQ(intro["timeScale"], 0.0) << "the intro holds the game";
    auto play = r.Reply(17);
    EXPECT_EQ(play["timeScale"], 1.0);
    EXPECT_EQ(play["game"]["StageNum"], 1);
    EXPECT_EQ(play["player"]["MaxHP"], 4) << "the health bought in the lobby";

    // This save is what makes the next press of start open the dialog at reply 27 instead of
    // loading a new run.
    auto saved = r.Reply(24);
    EXPECT_EQ(saved["scene"], "Setting");
    EXPECT_TRUE(saved["saveFile"].get<bool>());
    EXPECT_TRUE(r.Reply(27)["screens"]["CheckBox"].get<bool>());
    auto continued = r.Reply(30);
    EXPECT_EQ(continued["scene"], "PlayScene");
    EXPECT_EQ(continued["game"]["StageNum"], 11);
    EXPECT_FALSE(continued["screens"]["StartingScene"].get<bool>()) << "no intro for a continue";
    // Continuing uses the save up: the file seen at reply 24 is gone once the run is going again.
    EXPECT_FALSE(continued["saveFile"].get<bool>());

    // isEnding is set before any time passes, so the end brought on by zero health reads as a
    // clear.
    auto cleared = r.Reply(34);
    EXPECT_TRUE(cleared["screens"]["ResultUI"].get<bool>());
    EXPECT_EQ(cleared["texts"]["Stage"], "CLEAR");
    EXPECT_EQ(r.Reply(37)["scene"], "Ending");
    // No press comes between these two dumps: the credits return to the lobby by themselves within
    // 13.5 seconds.
    EXPECT_EQ(r.Reply(39)["scene"], "Setting");
}

// A balance set while the lobby is open is the one it shows and sells against.
TEST(Journey, SeedsSetInTheOpenLobbyBuyThere) {
    // Unlike the journey above, the seeds are set after the lobby has opened, so a balance read
    // only on entry would fail here.
    auto r = RunGame({"--headless", "--console", "--seed", "3"},
                     "scene Setting\nframes 1\nset seeds 80\npress stat0\nframes 1\ndump\n");
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    auto lobby = r.Reply(5);
    EXPECT_EQ(lobby["events"]["toasts"], nlohmann::ordered_json::array({"Upgrade Completed"}));
    // 80 less the price of 60.
    EXPECT_EQ(lobby["prefs"]["seeds"], 20);
    EXPECT_EQ(lobby["prefs"]["STAT20"], 1);
}
