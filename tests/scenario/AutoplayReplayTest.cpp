// The built-in player and replays: a headless autoplay run reports how it went, plays the
// same way twice for one seed, and its recording plays back to the same hash; damaged,
// foreign and tampered replays are refused with a clear message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "RunGame.h"

using scenario::RunGame;
namespace fs = std::filesystem;

namespace {

class AutoplayReplay : public ::testing::Test {
  protected:
    void SetUp() override {
        // Named by test and process: other checkouts may run the same test at the same time.
        dir_ = fs::temp_directory_path() /
               ("ringout-autoplay-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const char* name) const { return (dir_ / name).string(); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path) << text;
    }
    fs::path dir_;
};

}  // namespace

TEST_F(AutoplayReplay, ImmortalAutoplayReachesItsRoundAndReportsTheRun) {
    auto r = RunGame({"--headless", "--autoplay", "--immortal", "--rounds", "2", "--seed", "5",
                      "--report", Path("report.json")},
                     "");
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    auto report = nlohmann::json::parse(Read(Path("report.json")));
    EXPECT_EQ(report["ending"], "rounds reached");
    EXPECT_EQ(report["roundsReached"], 3);
    EXPECT_GT(report["frames"].get<long long>(), 60);
    EXPECT_GT(report["residentKbAtStart"].get<long>(), 0);
    EXPECT_GT(report["residentKbByRound"][2].get<long>(), 0);
    // Rounds begin in order, each after the one before (round times come from these).
    EXPECT_GT(report["frameByRound"][2].get<long long>(),
              report["frameByRound"][1].get<long long>());
    EXPECT_GT(report["frameByRound"][3].get<long long>(),
              report["frameByRound"][2].get<long long>());
    EXPECT_GE(report["seedsEarned"].get<int>(), 1);  // it killed what it met
}

TEST_F(AutoplayReplay, OneSeedPlaysTheSameRunTwice) {
    std::string reports[2];
    for (int i = 0; i < 2; ++i) {
        std::string path = Path(i == 0 ? "a.json" : "b.json");
        auto r = RunGame(
            {"--headless", "--autoplay", "--rounds", "1", "--seed", "9", "--report", path}, "");
        ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
        auto j = nlohmann::json::parse(Read(path));
        // Wall-clock and memory figures differ run to run.
        j.erase("longestFrameMs");
        for (const char* memory : {"residentKbAtStart", "residentKbAtEnd", "residentKbByRound",
                                   "heapKbByRound", "picturesKbByRound"})
            j.erase(memory);
        reports[i] = j.dump();
    }
    EXPECT_EQ(reports[0], reports[1]);
}

TEST_F(AutoplayReplay, EachSeedPlaysARunOfItsOwn) {
    // The player's own choices come from the seed as well as the game's: four seeds, four
    // different first three rounds (the lone slimes of rounds 1 and 2 leave it few choices).
    std::set<long long> frames;
    for (const char* seed : {"1", "2", "3", "4"}) {
        const std::string path = Path("seed.json");
        auto r = RunGame(
            {"--headless", "--autoplay", "--rounds", "3", "--seed", seed, "--report", path}, "");
        ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
        frames.insert(nlohmann::json::parse(Read(path))["frames"].get<long long>());
    }
    EXPECT_EQ(frames.size(), 4u);
}

TEST_F(AutoplayReplay, ARecordingPlaysBackToTheSameHashAndATamperedOneDiverges) {
    auto rec = RunGame({"--headless", "--autoplay", "--rounds", "1", "--seed", "2", "--record",
                        Path("run.replay")},
                       "");
    ASSERT_EQ(rec.exitStatus, 0) << rec.stderrText;
    auto play = RunGame({"--headless", "--replay", Path("run.replay")}, "");
    EXPECT_EQ(play.exitStatus, 0) << play.stderrText;
    EXPECT_NE(play.stderrText.find("the replay matches"), std::string::npos) << play.stderrText;

    // The same inputs one frame late: the run goes elsewhere, and the replay says where.
    std::string text = Read(Path("run.replay"));
    auto firstCommand = text.find("\nc stick move");
    ASSERT_NE(firstCommand, std::string::npos);
    text.insert(firstCommand + 1, "f 0.016666666666666666\n");
    Write(Path("late.replay"), text);
    auto late = RunGame({"--headless", "--replay", Path("late.replay")}, "");
    EXPECT_EQ(late.exitStatus, 2) << late.stderrText;  // its hashes no longer stand in place
}

// The window's start-up card is no part of the game: a run recorded in the window (the
// built-in player at the sticks and buttons, frames of measured length) plays back headless.
TEST_F(AutoplayReplay, AWindowRecordingPlaysBackHeadless) {
    auto rec = RunGame({"--autoplay", "--frames", "360", "--record", Path("window.replay")}, "",
                       {{"SDL_VIDEODRIVER=dummy"}});
    ASSERT_EQ(rec.exitStatus, 0) << rec.stderrText;
    ASSERT_NE(Read(Path("window.replay")).find("\nc press title"), std::string::npos)
        << "the built-in player got past the title";
    auto play = RunGame({"--headless", "--replay", Path("window.replay")}, "");
    EXPECT_EQ(play.exitStatus, 0) << play.stderrText;
    EXPECT_NE(play.stderrText.find("the replay matches: 360 frames"), std::string::npos)
        << play.stderrText;
}

// --frames bounds an autoplay run as any other: the built-in player plays that many frames,
// the picture is of the last one and the report says where it stopped.
TEST_F(AutoplayReplay, AHeadlessAutoplayRunStopsAfterItsFramesWithItsScreenshot) {
    auto run = RunGame({"--headless", "--autoplay", "--frames", "90", "--screenshot",
                        Path("last.png"), "--report", Path("report.json")},
                       "");
    ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
    EXPECT_EQ(Read(Path("last.png")).substr(1, 3), "PNG");
    auto report = nlohmann::json::parse(Read(Path("report.json")));
    EXPECT_EQ(report["frames"], 90);
    EXPECT_EQ(report["ending"], "stopped");

    // A replay plays to its own end: a picture of "frame N" has no place there.
    auto replay =
        RunGame({"--headless", "--replay", Path("any.replay"), "--screenshot", Path("no.png")}, "");
    EXPECT_EQ(replay.exitStatus, 2);
    EXPECT_NE(replay.stderrText.find("--screenshot does not go with --headless --replay"),
              std::string::npos)
        << replay.stderrText;
}

TEST_F(AutoplayReplay, ADifferentRunDivergesAtACheckpoint) {
    auto rec = RunGame({"--headless", "--autoplay", "--rounds", "1", "--seed", "2", "--record",
                        Path("run.replay")},
                       "");
    ASSERT_EQ(rec.exitStatus, 0) << rec.stderrText;
    std::string text = Read(Path("run.replay"));
    // Another seed: the same inputs meet other monsters.
    text = std::regex_replace(text, std::regex("\nseed 2\n"), "\nseed 3\n");
    Write(Path("other.replay"), text);
    auto play = RunGame({"--headless", "--replay", Path("other.replay")}, "");
    EXPECT_EQ(play.exitStatus, 1);
    EXPECT_NE(play.stderrText.find("the replay diverges between frames"), std::string::npos)
        << play.stderrText;
}

TEST_F(AutoplayReplay, DamagedAndForeignReplaysAreRefused) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "not a ringout replay"},
        {"PK\x03\x04 zip bytes\n", "not a ringout replay"},
        {"ringout-replay 9\nseed 1\n", "replay version 9 is not supported"},
        {"ringout-replay 1\nseed 1\nf 0.016\nf 0.016\n", "cut short"},
        {"ringout-replay 1\nseed 1\nf 0.016\nzz top\nend 1 ab\n", "line 4: cannot read"},
        {"ringout-replay 1\nseed 1\nf 0.016\nend 2 ab\n", "a hash for frame 2"},
        {"ringout-replay 1\nfile ../../x \"y\"\nend 0 ab\n", "plain name"},
        {"ringout-replay 1\nf 1e9\nend 1 ab\n", "cannot read"},
    };
    for (const Case& c : cases) {
        Write(Path("bad.replay"), c.text);
        auto r = RunGame({"--headless", "--replay", Path("bad.replay")}, "");
        EXPECT_EQ(r.exitStatus, 2) << c.text;
        EXPECT_NE(r.stderrText.find(c.message), std::string::npos) << c.text << r.stderrText;
    }
    auto missing = RunGame({"--headless", "--replay", Path("none.replay")}, "");
    EXPECT_EQ(missing.exitStatus, 2);
    EXPECT_NE(missing.stderrText.find("cannot read"), std::string::npos);
}
