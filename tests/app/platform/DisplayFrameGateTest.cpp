#include "app/platform/DisplayFrameGate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Game frames in one second of a display at `hz`, each display frame off its beat by up
// to `jitterMs` (alternately late and early).
int GameFramesInASecond(double hz, double jitterMs, int target = 60) {
    app::DisplayFrameGate gate;
    int frames = 0;
    for (int i = 0; i < static_cast<int>(std::lround(hz)); ++i) {
        double at = 1000.0 * i / hz + (i % 2 ? jitterMs : -jitterMs);
        if (gate.Due(at, target)) ++frames;
    }
    return frames;
}

TEST(DisplayFrameGate, GameFramesKeepTheTargetRateOnAnyDisplay) {
    struct Case {
        double hz, jitterMs;
        int target, frames;
    } cases[] = {
        {60, 0, 60, 60},  {60, 2, 60, 60},  // a busy machine's jitter loses no frame
        {120, 0, 60, 60}, {120, 1, 60, 60},
        {144, 0, 60, 60}, {50, 0, 60, 50},  // a slower display: every display frame
        {60, 0, 30, 30},  {90, 0, 0, 90},   // no target: every display frame
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GameFramesInASecond(c.hz, c.jitterMs, c.target), c.frames, 1)
            << c.hz << " Hz, jitter " << c.jitterMs << " ms, target " << c.target;
}

TEST(DisplayFrameGate, ALateFrameIsNotMadeUpWithABurst) {
    app::DisplayFrameGate gate;
    EXPECT_TRUE(gate.Due(0, 60));
    EXPECT_TRUE(gate.Due(100, 60));  // a hitch
    EXPECT_FALSE(gate.Due(108.3, 60));
    EXPECT_TRUE(gate.Due(116.7, 60));
    gate.Restart();
    EXPECT_TRUE(gate.Due(117, 60));
}

}  // namespace
