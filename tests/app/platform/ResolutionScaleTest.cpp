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
    // A scene loading (beyond any fill), or one slow frame in every half second: a picture
    // drawn, a garbage collection. Neither is a shortfall of the fill.
    for (double hitch : {0.5, 0.042, 0.1, 0.25}) {
        app::ResolutionScale scale(3);
        for (int i = 0; i < 40; ++i) {
            EXPECT_FALSE(scale.AddFrame(hitch, kTarget)) << hitch;
            EXPECT_TRUE(Feed(scale, 29, kTarget).empty()) << hitch;
        }
        EXPECT_DOUBLE_EQ(scale.ratio(), 3) << hitch;
    }
}

TEST(ResolutionScale, ASustainedShortfallStepsDownWithinAboutASecond) {
    app::ResolutionScale scale(3);
    // Every other frame late: half the frames are slow, the typical frame is.
    std::vector<double> changes;
    for (int i = 0; i < 40; ++i) {
        for (double seconds : {kTarget, kTarget * 1.4})
            if (scale.AddFrame(seconds, kTarget)) changes.push_back(scale.ratio());
    }
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0], 2.4, 1e-9);
}

TEST(ResolutionScale, AFailedStepUpIsNeverTriedAgainButOneThatHeldIs) {
    // Down from 2 on slow frames; a few seconds on time try the step up again.
    app::ResolutionScale held(2);
    Feed(held, 60, 1.0 / 30);
    EXPECT_NEAR(held.ratio(), 1.6, 1e-9);
    EXPECT_TRUE(Feed(held, 120, kTarget).empty()) << "not at once";
    EXPECT_EQ(Feed(held, 60, kTarget), std::vector<double>{2.0});
    // It kept time for many seconds: a later slowdown is a new shortfall, tried again after.
    EXPECT_TRUE(Feed(held, 600, kTarget).empty());
    EXPECT_EQ(Feed(held, 60, 1.0 / 40).size(), 1u);
    EXPECT_EQ(Feed(held, 180, kTarget), std::vector<double>{2.0});

    app::ResolutionScale failed(2);
    Feed(failed, 60, 1.0 / 30);
    EXPECT_EQ(Feed(failed, 180, kTarget), std::vector<double>{2.0});
    // Too slow right after the step up: back down, and ten minutes on time try it no more.
    EXPECT_EQ(Feed(failed, 60, 1.0 / 40).size(), 1u);
    EXPECT_NEAR(failed.ratio(), 1.6, 1e-9);
    EXPECT_TRUE(Feed(failed, 36000, kTarget).empty());
    EXPECT_NEAR(failed.ratio(), 1.6, 1e-9);
}

}  // namespace
