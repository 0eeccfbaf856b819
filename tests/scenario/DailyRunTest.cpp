// The day's run through the console: the same day plays the same run whatever came before
// it, another day another; it takes no lobby stats, is never saved and leaves the saved
// game alone; every attempt's replay verifies in a program of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RunGame.h"

using scenario::RunGame;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {

// From the lobby: the day's run, its intro skipped, a minute of walking and dashing.
const std::string kDailyMinute =
    "press daily\nframes 50\npress skip\nframes 30\npress intro\nframes 2\n"
    "stick move 1 0\nframes 120\nstick move up\nstick attack 0 1\nframes 20\nstick attack up\n"
    "frames 600\nstick move -1 0.5\nframes 400\nstick move up\nstick attack 1 0\nframes 20\n"
    "stick attack up\nframes 2400\ndump\n";

// A normal run saved at round 11 and back to the lobby, with a stat bought on the way.
const std::string kSavedRun =
    "set seeds 500\nscene Setting\nframes 2\npress stat0\npress stat1\nframes 2\n"
    "scene PlayScene\nseconds 16.5\npress intro\nframes 2\nset StageNum 11\nload 11\nframes 2\n"
    "press pause\npress save\nframes 2\n";

struct TempDir {
    TempDir() {
        char name[] = "/tmp/ringout-daily-XXXXXX";
        path = mkdtemp(name);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

Json LastDump(const scenario::RunResult& r) {
    for (auto line = r.lines.rbegin(); line != r.lines.rend(); ++line)
        if (line->rfind("{\"frame\"", 0) == 0) return Json::parse(*line);
    return nullptr;
}

// The run's own state: the dump without the player's balance and stats, which earlier
// runs changed.
Json RunState(Json dump) {
    for (const char* history : {"hash", "prefs", "texts", "events", "saveFile"})
        dump.erase(history);
    return dump;
}

Json PlayDaily(const std::string& date, const std::string& before, const fs::path& data) {
    auto r = RunGame({"--headless", "--console", "--date", date, "--data-dir", data.string()},
                     before + "scene Setting\nframes 2\n" + kDailyMinute);
    EXPECT_EQ(r.exitStatus, 0) << r.stderrText;
    return LastDump(r);
}

TEST(DailyRun, TheSameDayPlaysTheSameRunAndAnotherDayAnother) {
    TempDir a, b, c, d;
    const Json first = PlayDaily("2027-01-04", "", a.path);
    const Json again = PlayDaily("2027-01-04", "", b.path);
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["scene"], "PlayScene");
    EXPECT_EQ(first["hash"], again["hash"]);
    EXPECT_EQ(first["daily"]["seed"], again["daily"]["seed"]);

    // A player who saved a run and bought stats first meets the very same run.
    const Json afterARun = PlayDaily("2027-01-04", kSavedRun, c.path);
    EXPECT_EQ(RunState(afterARun), RunState(first));

    const Json otherDay = PlayDaily("2027-01-05", "", d.path);
    EXPECT_NE(otherDay["hash"], first["hash"]);
    EXPECT_NE(otherDay["daily"]["seed"], first["daily"]["seed"]);
}

TEST(DailyRun, TakesNoStatsIsNeverSavedAndLeavesTheSavedGameAlone) {
    TempDir data;
    const std::string script = kSavedRun +
                               "scene Setting\nframes 2\ndump\n"
                               "press daily\nframes 50\npress skip\nframes 30\npress intro\n"
                               "frames 2\nset StageNum 31\nload 31\nframes 2\ndump\n"
                               "press pause\npress save\nframes 2\ndump\n"
                               "press back\npress resume\nset player.HP 0\nframes 70\ndump\n"
                               "press result\nframes 2\npress start\nframes 1\ndump\n";
    auto r = RunGame(
        {"--headless", "--console", "--date", "2027-01-04", "--data-dir", data.path.string()},
        script);
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    std::vector<Json> dumps;
    for (const std::string& line : r.lines)
        if (line.rfind("{\"frame\"", 0) == 0) dumps.push_back(Json::parse(line));
    ASSERT_EQ(dumps.size(), 5u);
    EXPECT_TRUE(dumps[0]["saveFile"].get<bool>());
    EXPECT_EQ(dumps[0]["prefs"]["STAT20"], 1);

    const Json& playing = dumps[1];
    EXPECT_EQ(playing["game"]["statData"], Json::parse("[0,0,0,0]"));
    EXPECT_EQ(playing["player"]["MaxHP"], 3);
    EXPECT_EQ(playing["player"]["MaxSP"], 2);
    EXPECT_EQ(playing["daily"]["date"], "2027-01-04");

    EXPECT_TRUE(dumps[2]["screens"]["ForceQuitUI"].get<bool>());
    EXPECT_EQ(dumps[2]["texts"]["RoundTXT"], "ROUND 31");
    EXPECT_TRUE(dumps[2]["saveFile"].get<bool>());

    EXPECT_TRUE(dumps[3]["screens"]["ResultUI"].get<bool>());
    EXPECT_TRUE(dumps[3]["saveFile"].get<bool>()) << "the day's game over took the saved run";

    // Back in the lobby the saved run is offered, and the day's best is round 31.
    EXPECT_TRUE(dumps[4]["screens"]["CheckBox"].get<bool>());
    EXPECT_EQ(dumps[4]["daily"]["best"], 31);
    EXPECT_EQ(dumps[4]["records"]["days"]["2027-01-04"]["attempts"], 1);
}

TEST(DailyRun, EveryAttemptIsKeptAsAReplayThatVerifies) {
    TempDir data;
    auto r = RunGame(
        {"--headless", "--console", "--date", "2027-01-04", "--data-dir", data.path.string()},
        kSavedRun + "scene Setting\nframes 2\n" + kDailyMinute +
            "set player.HP 0\nframes 70\npress result\nframes 2\n"
            "press daily\nframes 200\nquit\n");
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    const fs::path folder = data.path / "daily";
    for (const char* name : {"2027-01-04-1.replay", "2027-01-04-2.replay"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(folder / name));
        auto replay =
            RunGame({"--headless", "--replay", (folder / name).string()}, "", {{}, false});
        EXPECT_EQ(replay.exitStatus, 0) << replay.stderrText;
        ASSERT_FALSE(replay.lines.empty()) << replay.stderrText;
        EXPECT_EQ(replay.lines.back(), "round reached 1");
    }
}

}  // namespace
