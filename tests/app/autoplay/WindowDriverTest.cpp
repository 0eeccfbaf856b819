// The built-in player in the window: a run started with --autoplay ends the program once it
// is done, with its report written, as a headless one does; a person taking over gets the
// game, and the report covers what the player played until then.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "InProcessGame.h"
#include "app/Options.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/console/Console.h"
#include "engine/frame/Engine.h"

namespace {

class WindowDriver : public autoplay_test::InProcessGame {
  protected:
    void SetUp() override {
        std::string folder = StartGame(2, "ringout-window-driver");
        for (const char* line : {"scene PlayScene", "seconds 16.5", "press intro", "frames 2"}) {
            auto reply = nlohmann::json::parse(console_.Handle(line));
            ASSERT_TRUE(reply.value("ok", false)) << line << ": " << reply.dump();
        }
        options_.autoplay = true;
        options_.immortal = true;
        options_.rounds = 1;
        options_.report = folder + "/report.json";
        std::remove(options_.report.c_str());
    }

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

    nlohmann::json Report() const {
        std::ifstream in(options_.report);
        if (!in) return nullptr;
        return nlohmann::json::parse(in, nullptr, false);
    }

    app::Options options_;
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

}  // namespace
