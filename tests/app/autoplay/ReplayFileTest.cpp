// The replay reader on the inputs the fuzzer found faults with, and every line kind read,
// written back by the recorder's writers and read again.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/autoplay/ReplayFile.h"
#include "game/rounds/RoundKeys.h"

using autoplay::ReadReplay;
using autoplay::ReplayAction;

namespace {

std::string FuzzFile(const std::string& relative) {
    std::ifstream in(std::string(RINGOUT_FUZZ_FILES) + "/" + relative, std::ios::binary);
    EXPECT_TRUE(in) << relative;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<autoplay::Replay> Read(const std::string& text, std::string& error) {
    std::istringstream in(text);
    return ReadReplay(in, error);
}

std::string Written(const autoplay::Replay& r) {
    std::ostringstream out;
    autoplay::WriteHeader(out, r);
    std::size_t next = 0;
    auto hashesAt = [&](std::size_t frame) {
        for (; next < r.checkpoints.size() &&
               r.checkpoints[next].frame == static_cast<long long>(frame);
             ++next) {
            if (next + 1 == r.checkpoints.size())
                autoplay::WriteEnd(out, r.checkpoints[next]);
            else
                autoplay::WriteCheckpoint(out, r.checkpoints[next]);
        }
    };
    hashesAt(0);
    for (std::size_t i = 0; i < r.frames.size(); ++i) {
        for (const ReplayAction& a : r.frames[i].actions) autoplay::WriteAction(out, a);
        autoplay::WriteFrame(out, r.frames[i].dt);
        hashesAt(i + 1);
    }
    return out.str();
}

}  // namespace

TEST(ReplayFile, InputsTheFuzzerFoundAreReadOrRefusedCleanly) {
    std::string error;
    // A line of spaces is blank: the reader goes on to the next line, which it cannot read.
    EXPECT_FALSE(Read(FuzzFile("regressions/replay/spaces-only-line.txt"), error));
    EXPECT_EQ(error.rfind("line 3: cannot read", 0), 0u) << error;
    // A touch beyond a float's range is no position, not a touch at infinity.
    EXPECT_FALSE(Read(FuzzFile("regressions/replay/touch-beyond-float.txt"), error));
    EXPECT_EQ(error.rfind("line 15: cannot read", 0), 0u) << error;
    // A pad axis name with NUL bytes reads as it stands, and is written back whole.
    auto replay = Read(FuzzFile("regressions/replay/pad-axis-name-with-nul.txt"), error);
    ASSERT_TRUE(replay) << error;
    const ReplayAction& axis = replay->frames.at(1).actions.at(4);
    EXPECT_EQ(axis.input.kind, eng::FedInput::Kind::PadAxis);
    EXPECT_EQ(axis.input.key, std::string("left\0\0\0\0\0\0\0\0x", 13));
    std::ostringstream line;
    autoplay::WriteAction(line, axis);
    EXPECT_EQ(line.str(), "pa " + axis.input.key + " -0.5\n");
}

TEST(ReplayFile, EveryLineKindIsWrittenBackAsItWasRead) {
    std::string error;
    auto replay = Read(FuzzFile("seeds/replay/every-line.txt"), error);
    ASSERT_TRUE(replay) << error;
    ASSERT_EQ(replay->frames.size(), 4u);
    EXPECT_EQ(replay->seed, 7u);
    EXPECT_EQ(replay->checkpoints.size(), 2u);
    auto again = Read(Written(*replay), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(Written(*again), Written(*replay));
    EXPECT_EQ(again->files, replay->files);
    for (std::size_t i = 0; i < replay->frames.size(); ++i) {
        EXPECT_EQ(again->frames[i].dt, replay->frames[i].dt) << "frame " << i;
        EXPECT_EQ(again->frames[i].actions.size(), replay->frames[i].actions.size()) << i;
    }
}

TEST(ReplayFile, TheRecordersDataFilesAndCrlfLineEndsAreRead) {
    autoplay::Replay recorded;
    recorded.seed = 3;
    const std::string saveName =
        std::string(RoundKeys::SaveCode) + RoundKeys::SaveFileName;  // holds a '?'
    recorded.files = {{"prefs.json", R"({"STAT20":1})"}, {saveName, "47\x01\x02"}};
    recorded.checkpoints = {{0, "ab12"}};
    std::string error;
    auto read = Read(Written(recorded), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->files, recorded.files);

    std::string crlf;
    for (char c : Written(recorded)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    read = Read(crlf, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->seed, 3u);
    EXPECT_EQ(read->files, recorded.files);

    // Names that would leave the data folder, or split the line, are still refused.
    for (const char* name : {"..", "a/b", "tab\tname"}) {
        std::string text = "ringout-replay " + std::to_string(autoplay::kReplayVersion) +
                           "\nfile " + name + " \"x\"\nend 0 ab\n";
        EXPECT_FALSE(Read(text, error)) << name;
    }
}
