/*
 * Feeds made-up frame times to ResolutionScale and checks when its ratio falls, when it holds and
 * when it climbs back. No clock is involved: the seconds passed to AddFrame are all the time that
 * the cases supply.
 */
#include "app/platform/ResolutionScale.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double kTarget = 1.0 / 60;

// Feeds `frames` frames of `seconds` each; the ratios the scale changed to, in order.
std::vector<double> Feed(app::ResolutionScale& scale, int frames, double seconds,
                         double target = kTarget) {
    std::vector<double> changes;
    for (int i = 0; i < frames; ++i)
        if (scale.AddFrame(seconds, target)) changes.push_back(scale.ratio());
    return changes;
}

TEST(ResolutionScale, SlowFramesStepDownToOneCanvasPixelPerCssPixelAndNoFurther) {
    app::ResolutionScale scale(3);
    EXPECT_DOUBLE_EQ(scale.ratio(), 3);
    std::vector<double> changes = Feed(scale, 600, 1.0 / 20);
    // Five steps fit a factor of 0.8 with a floor of 1: 3, 2.4, 1.92, 1.536, 1.2288, and then
    // 0.983 is held at 1.
    ASSERT_EQ(changes.size(), 5u);
    for (size_t i = 1; i < changes.size(); ++i) EXPECT_LT(changes[i], changes[i - 1]);
    EXPECT_NEAR(changes[0], 2.4, 1e-9);
    EXPECT_DOUBLE_EQ(changes.back(), 1);
}

TEST(ResolutionScale, FramesOnTimeKeepTheDeviceRatio) {
    struct Case {
        // A frame 3 % over its target still counts as on time. The last two rows are far too slow,
        // but a ratio of 1 or less has no room to go down.
        double ratio, seconds, target;
    } cases[] = {{3, kTarget, kTarget},
                 {2, kTarget * 1.03, kTarget},
                 {3, 1.0 / 30, 1.0 / 30},
                 {1, 1.0 / 10, kTarget},
                 {0.75, 1.0 / 10, kTarget}};
    for (const Case& c : cases) {
        app::ResolutionScale scale(c.ratio);
        EXPECT_TRUE(Feed(scale, 600, c.seconds, c.target).empty()) << c.ratio << " " << c.seconds;
        EXPECT_DOUBLE_EQ(scale.ratio(), c.ratio);
    }
}

TEST(ResolutionScale, HitchesAreNotTheFill) {
    app::ResolutionScale scale(3);
    for (int i = 0; i < 20; ++i) {
        // One long frame followed by twenty good ones must not add up to a slow spell, however
        // often it happens.
        EXPECT_FALSE(scale.AddFrame(0.5, kTarget));  // a scene loading
        Feed(scale, 20, kTarget);
    }
    EXPECT_DOUBLE_EQ(scale.ratio(), 3);
}

TEST(ResolutionScale, ComesBackUpWhenFramesKeepTimeAndWaitsLongerAfterAFailedTry) {
    app::ResolutionScale scale(2);
    // Thirty frames at 1/30 make one second, enough for a single step from 2 to 1.6.
    Feed(scale, 30, 1.0 / 30);
    EXPECT_NEAR(scale.ratio(), 1.6, 1e-9);
    // Not at once: a few seconds on time first.
    EXPECT_TRUE(Feed(scale, 120, kTarget).empty());
    // The first 120 frames were two quiet seconds; the ratio returns before four have passed.
    EXPECT_EQ(Feed(scale, 120, kTarget), std::vector<double>{2.0});
    // Too slow there again: down, and the next try waits twice as long.
    EXPECT_EQ(Feed(scale, 30, 1.0 / 40).size(), 1u);
    EXPECT_NEAR(scale.ratio(), 1.6, 1e-9);
    // Five seconds on time are now too few, though less than four were enough before; the step up
    // comes within seven.
    EXPECT_TRUE(Feed(scale, 300, kTarget).empty());
    EXPECT_EQ(Feed(scale, 120, kTarget), std::vector<double>{2.0});
}

}  // namespace
