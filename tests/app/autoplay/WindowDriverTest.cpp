// The built-in player in the window: a run started with --autoplay ends the program once it
// is done, with its report written, as a headless one does; a person taking over gets the
// game, and the report covers what the player played until then. The title's attract mode
// leaves the person's progress as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "InProcessGame.h"
#include "app/Options.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/console/Console.h"
#include "engine/core/Scene.h"
#include "engine/frame/Engine.h"
#include "engine/storage/Files.h"
#include "game/rounds/RoundKeys.h"

namespace {

class WindowDriver : public autoplay_test::InProcessGame {
  protected:
    void SetUp() override {
        folder_ = OpenRound();
        options_.autoplay = true;
        options_.immortal = true;
        options_.rounds = 1;
        options_.seed = kSeed;
        options_.report = folder_ + "/report.json";
        std::remove(options_.report.c_str());
    }

    // A fresh game in round 1, past the intro; returns the data folder.
    std::string OpenRound() {
        std::string folder = StartGame(kSeed, "ringout-window-driver");
        // Object ids run on for the program's life: a second game in this process takes
        // the first one's again, as a program started afresh would.
        if (firstObjectId_ == 0) firstObjectId_ = eng::Scene::NextObjectId();
        eng::Scene::HandBackObjectIds(firstObjectId_);
        for (const char* line : {"scene PlayScene", "seconds 16.5", "press intro", "frames 2"}) {
            auto reply = nlohmann::json::parse(console_.Handle(line));
            EXPECT_TRUE(reply.value("ok", false)) << line << ": " << reply.dump();
        }
        return folder;
    }

    static constexpr unsigned long long kSeed = 2;

    // Frames as the window runs them, until the driver ends the program (at most `most`).
    static int Play(autoplay::WindowDriver& driver, int most, int personActsAt = -1) {
        int frame = 0;
        for (; frame < most && !driver.finished(); ++frame) {
            double dt = driver.BeforeFrame(1.0 / 60.0, frame == personActsAt);
            eng::Engine::Frame(dt);
            driver.AfterFrame(dt);
        }
        return frame;
    }

    nlohmann::json Dump() { return nlohmann::json::parse(console_.Handle("dump")); }

    nlohmann::json Report() const {
        std::ifstream in(options_.report);
        if (!in) return nullptr;
        return nlohmann::json::parse(in, nullptr, false);
    }

    app::Options options_;
    std::string folder_;
    uint64_t firstObjectId_ = 0;
    console::Console console_;
};

TEST_F(WindowDriver, AnAutoplayRunEndsTheProgramWithItsReportWhenItsRoundsAreDone) {
    autoplay::WindowDriver driver(options_, std::nullopt);
    std::string error;
    ASSERT_TRUE(driver.Start(error)) << error;
    Play(driver, 60 * 120);
    ASSERT_TRUE(driver.finished()) << "the run of one round is over within two minutes";
    EXPECT_EQ(driver.status(), 0);
    nlohmann::json report = Report();
    ASSERT_TRUE(report.is_object()) << "no report at " << options_.report;
    EXPECT_EQ(report.value("ending", ""), "rounds reached");
    EXPECT_GE(report.value("roundsReached", 0), 2);
}

TEST_F(WindowDriver, APersonTakingOverPlaysOnAndTheReportSaysWhatCameBefore) {
    autoplay::WindowDriver driver(options_, std::nullopt);
    std::string error;
    ASSERT_TRUE(driver.Start(error)) << error;
    Play(driver, 300, 120);
    EXPECT_FALSE(driver.finished()) << "the person plays on";
    nlohmann::json report = Report();
    ASSERT_TRUE(report.is_object()) << "no report at " << options_.report;
    EXPECT_EQ(report.value("ending", ""), "stopped");
    EXPECT_EQ(report.value("frames", 0), 120);
}

// A person who leaves the game on the title with a run saved, seeds and records comes back
// to find them as they were: the attract mode played a new player's game of its own.
TEST_F(WindowDriver, TheAttractModeLeavesThePersonsSavedRunSeedsAndRecordsAsTheyWere) {
    for (const char* line : {"set seeds 300", "set StageNum 11", "load 11", "frames 2",
                             "press pause", "press save", "frames 30"}) {
        auto reply = nlohmann::json::parse(console_.Handle(line));
        ASSERT_TRUE(reply.value("ok", false)) << line << ": " << reply.dump();
    }
    const nlohmann::json before = Dump();
    ASSERT_EQ(before["scene"], "Setting");
    ASSERT_TRUE(before["saveFile"].get<bool>());
    console_.Handle("scene Title");
    const std::string savedRun = RoundKeys::SaveFilePath();

    app::Options options;
    options.seed = kSeed;
    autoplay::WindowDriver driver(options, std::nullopt);
    std::string error;
    ASSERT_TRUE(driver.Start(error)) << error;
    Play(driver, 60 * 50);
    const nlohmann::json demo = Dump();
    EXPECT_EQ(demo["scene"], "PlayScene") << "the attract mode plays a run";
    EXPECT_TRUE(eng::Files::Exists(savedRun)) << "the saved run is not the attract mode's";

    Play(driver, 2, 0);
    const nlohmann::json after = Dump();
    EXPECT_EQ(after["scene"], "Title") << "a touch brings the title back";
    EXPECT_TRUE(after["saveFile"].get<bool>());
    EXPECT_EQ(after["prefs"], before["prefs"]);
    EXPECT_EQ(RoundKeys::SaveFilePath(), savedRun);
    console_.Handle("scene Setting");
    EXPECT_EQ(Dump()["records"], before["records"])
        << "the attract mode's runs are not the person's";
    for (const char* line : {"press start", "frames 1", "press yes", "frames 40"})
        EXPECT_TRUE(nlohmann::json::parse(console_.Handle(line)).value("ok", false)) << line;
    const nlohmann::json continued = Dump();
    EXPECT_EQ(continued["scene"], "PlayScene");
    EXPECT_EQ(continued["game"]["StageNum"], 11) << "the person's run goes on where it was saved";
}

// A phone's frames are of every length; the recording notes each, and a headless playback
// steps the same frames, physics in the same fixed steps, to the same hashes.
TEST_F(WindowDriver, ARecordingOfFramesOfEveryLengthPlaysBackToTheSameHashes) {
    options_.record = folder_ + "/window.replay";
    options_.report.clear();
    {
        autoplay::WindowDriver driver(options_, std::nullopt);
        std::string error;
        ASSERT_TRUE(driver.Start(error)) << error;
        const double lengths[] = {1.0 / 60, 1.0 / 30, 1.0 / 144, 0.05, 1.0 / 90, 0.3};
        for (int frame = 0; frame < 600 && !driver.finished(); ++frame) {
            double dt = driver.BeforeFrame(lengths[frame % 6], false);
            eng::Engine::Frame(dt);
            driver.AfterFrame(dt);
        }
        driver.Close();
    }
    std::string error;
    std::optional<autoplay::Replay> replay = autoplay::LoadReplay(options_.record, error);
    ASSERT_TRUE(replay) << error;
    ASSERT_GE(replay->checkpoints.size(), 5u);

    OpenRound();
    autoplay::ReplayPlayer player(std::move(*replay));
    while (!player.done()) {
        eng::Engine::Frame(player.BeforeFrame());
        ASSERT_TRUE(player.AfterFrame()) << player.divergence();
    }
}

}  // namespace
