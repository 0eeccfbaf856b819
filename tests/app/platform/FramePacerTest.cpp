#include "app/platform/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "EngineTest.h"
#include "engine/core/Time.h"

namespace {

using Clock = std::chrono::steady_clock;

class Pacer : public testing_support::EngineTest {};

TEST_F(Pacer, HeadlessFramesAreExactlyOneSixtiethAndNeverWait) {
    app::FramePacer pacer(true);
    Clock::time_point start = Clock::now();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(pacer.Pace(), 1.0 / 60.0);
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 0.1);
}

TEST_F(Pacer, WindowedFramesAreMeasuredAndHeldToTheTargetRate) {
    eng::Time::targetFrameRate = 100;
    app::FramePacer pacer(false);
    EXPECT_EQ(pacer.Pace(), 1.0 / 60.0);
    for (int i = 0; i < 3; ++i) {
        Clock::time_point before = Clock::now();
        double dt = pacer.Pace();
        double waited = std::chrono::duration<double>(Clock::now() - before).count();
        EXPECT_GE(dt, 0.01 - 1e-4);
        EXPECT_GE(waited, 0.005);  // came back at once: most of the frame is waited out
    }
    // A frame that took longer than the target is reported as it was, with no wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_GE(pacer.Pace(), 0.03);
}

}  // namespace
