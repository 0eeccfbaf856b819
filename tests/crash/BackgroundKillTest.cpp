// A phone ends a game that sits in the background without a word: the game is killed
// with SIGKILL after losing focus in a round a save would keep, and a new start continues
// that run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Runs `script` in the data folder; the replies are read up to the first dump, which is
// returned, and the game is then killed (or, with `kill` false, left to finish).
Json RunUntilDump(const fs::path& work, const std::string& script, bool kill) {
    std::ofstream(work / "script.txt") << script;
    crash::GameProcess game(RINGOUT_BINARY,
                            {"--headless", "--console", "--data-dir", (work / "data").string()},
                            (work / "script.txt").string(), (work / "err.txt").string());
    Json dump;
    for (std::string line; game.ReadLine(line);) {
        auto j = Json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("frame")) {
            dump = j;
            break;
        }
    }
    if (kill)
        game.Kill();
    else
        EXPECT_EQ(game.Wait(), 0);
    return dump;
}

TEST(BackgroundKill, ARunKilledInTheBackgroundContinues) {
    char dirTemplate[] = "/tmp/ringout-background-XXXXXX";
    const fs::path work = mkdtemp(dirTemplate);
    fs::create_directories(work / "data");

    // Round 12 of a new run (the snapshot is round 11's), then the app is sent away.
    Json away = RunUntilDump(work,
                             "scene Setting\nframes 2\npress start\nframes 40\nseconds 16.5\n"
                             "press intro\nframes 2\nset StageNum 11\nload 11\nframes 2\n"
                             "set StageNum 12\nload 12\nframes 2\nfocus lost\nframes 1\ndump\n"
                             "seconds 600\n",
                             true);
    ASSERT_TRUE(away.is_object());
    EXPECT_EQ(away["scene"], "PlayScene") << "losing focus does not leave the round";
    EXPECT_TRUE(away["game"]["isPaused"].get<bool>());
    EXPECT_TRUE(away["saveFile"].get<bool>());

    Json back = RunUntilDump(
        work, "scene Setting\nframes 2\npress start\nframes 1\npress yes\nframes 40\ndump\n",
        false);
    ASSERT_TRUE(back.is_object());
    EXPECT_EQ(back["scene"], "PlayScene");
    EXPECT_EQ(back["game"]["StageNum"], 11) << "the run goes on from its last save point";
    EXPECT_FALSE(back["saveFile"].get<bool>()) << "a continued run consumes the file";
    fs::remove_all(work);
}

}  // namespace
