/*
 * Checks that a PNG write which fails or is refused leaves the folder as it was, and that a good
 * one replaces the old file. Each test gets a fresh temporary folder, puts something at the target
 * path and calls WritePng with a generated picture. The folder's listing afterwards would show any
 * leftover piece.
 */
#include "app/platform/PngWriter.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

eng::Image32 Picture() {
    eng::Image32 image;
    image.width = image.height = 64;
    image.pixels.assign(64 * 64, 0);
    // The product is cut to its low 32 bits, so neighbouring pixels differ widely: index 1 gives
    // 2654435761, index 2 gives 5308871522 - 4294967296 = 1013904226. Such a picture packs badly,
    // which helps its file outgrow the 1024-byte limit below.
    for (size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = static_cast<uint32_t>(i * 2654435761u);
    return image;
}

// Every file in the folder, by name.
std::vector<std::string> Names(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct PngFolder : ::testing::Test {
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ringout-png-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

// A disk that fills up mid-write: the file size limit makes the write fail the same way,
// after the file was opened and partly written. The player's earlier picture stays.
TEST_F(PngFolder, AWriteThatCannotFinishIsAFailureAndLeavesWhatWasThere) {
    const std::string path = (dir / "shot.png").string();
    const std::string earlier = "the player's earlier picture";
    std::ofstream(path, std::ios::binary) << earlier;
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Passing the limit raises SIGXFSZ, which ends the program by default; ignored, it lets the
    // write fail with an error instead.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit drops: a lowered hard limit could not be raised again without privilege.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    bool written = app::WritePng(path, Picture(), error);
    // Limit and handler go back before the checks, so a failing check cannot leave them in force
    // for later tests.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("cannot write " + path), std::string::npos) << error;
    EXPECT_EQ(Bytes(path), earlier);
    EXPECT_EQ(Names(dir), std::vector<std::string>{"shot.png"}) << "no piece is left behind";

    ASSERT_TRUE(app::WritePng(path, Picture(), error)) << error;
    EXPECT_GT(std::filesystem::file_size(path), 1024u);
    EXPECT_EQ(Names(dir), std::vector<std::string>{"shot.png"});
}

TEST_F(PngFolder, APathThatHoldsNoPlainFileIsRefusedAndLeftAsItIs) {
    const std::filesystem::path fifo = dir / "pipe", folder = dir / "folder", link = dir / "link";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(folder);
    std::filesystem::create_symlink(folder, link);
    // A plain open of a pipe for writing blocks until there is a reader, and here there is none,
    // so the refusal has to come first.
    for (const std::filesystem::path& path : {fifo, folder, link}) {
        std::string error;
        EXPECT_FALSE(app::WritePng(path.string(), Picture(), error)) << path;
        EXPECT_NE(error.find("not a plain file"), std::string::npos) << error;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"folder", "link", "pipe"}));
}

}  // namespace
