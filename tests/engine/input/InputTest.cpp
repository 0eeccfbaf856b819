/*
 * Exercises input that arrives between frames and is read per frame. The tests feed touches, keys
 * or focus changes first and then call Input::BeginFrame, which publishes queued touches and drops
 * them at the next call. Input is reached through static calls, so the fixture calls
 * ProgramState::Reset before each test.
 */
#include <gtest/gtest.h>

#include "engine/core/ProgramState.h"
#include "engine/input/Input.h"

using namespace eng;

namespace {

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override { ProgramState::Reset(); }
};

TEST_F(InputTest, TouchesArriveInTheNextFrameOnceEach) {
    Input::FeedTouch({1, TouchPhase::Began, {10, 20}});
    Input::FeedTouch({2, TouchPhase::Began, {30, 40}});
    EXPECT_TRUE(Input::touches().empty());
    Input::BeginFrame();
    // Stops the test on a wrong count, because the next check indexes element 1.
    ASSERT_EQ(Input::touches().size(), 2u);
    EXPECT_EQ(Input::touches()[1].id, 2);
    Input::BeginFrame();
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, KeysAreHeldByNameInAnyCaseAndPressedOnce) {
    Input::SetKey("Q", true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKey("q"));
    EXPECT_TRUE(Input::GetKeyDown("Q"));
    Input::SetKey("Q", true);  // key repeat is not a new press
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKey("Q"));
    EXPECT_FALSE(Input::GetKeyDown("Q"));
    Input::SetKey("Q", false);
    // A release shows at once, with no BeginFrame in between.
    EXPECT_FALSE(Input::GetKey("Q"));
}

TEST_F(InputTest, FocusChangesAreSeenForOneFrame) {
    Input::FeedFocus(false);
    Input::BeginFrame();
    EXPECT_FALSE(Input::hasFocus());
    EXPECT_TRUE(Input::focusChangedThisFrame());
    Input::BeginFrame();
    EXPECT_FALSE(Input::focusChangedThisFrame());
}

}  // namespace
