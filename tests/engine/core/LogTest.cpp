// The developer log's Info lines can be kept off stderr (a player's build) while warnings
// and errors still reach it, and a test's sink still hears everything.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Log, InfoOffKeepsWarningsAndErrorsAndASinkHearsAll) {
    // The engine's fixtures keep the log quiet; this test reads what a player's build writes.
    eng::Debug::SetQuiet(false);
    eng::Debug::SetInfoShown(false);
    testing::internal::CaptureStderr();
    eng::Debug::Log("0.5 is Done");
    eng::Debug::LogWarning("could not keep prefs");
    eng::Debug::LogError("broken");
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "warning: could not keep prefs\nerror: broken\n");

    std::vector<std::string> heard;
    auto previous = eng::Debug::SetSink(
        [&](eng::LogLevel, std::string_view text) { heard.emplace_back(text); });
    eng::Debug::Log("0.5 is Done");
    eng::Debug::SetSink(std::move(previous));
    eng::Debug::SetInfoShown(true);
    EXPECT_EQ(heard, std::vector<std::string>{"0.5 is Done"});

    testing::internal::CaptureStderr();
    eng::Debug::Log("shown again");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "shown again\n");
}

}  // namespace
