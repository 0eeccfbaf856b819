/*
 * Makes the system cut a PNG write short, checks that WritePng reports it and removes the partial
 * file, then writes the same picture to the same path without the limit.
 */
#include "app/platform/PngWriter.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

namespace {

eng::Image32 Picture() {
    eng::Image32 image;
    image.width = image.height = 64;
    image.pixels.assign(64 * 64, 0);
    // The multiplier scatters the bits so that the picture compresses badly and cannot fit under
    // the 1024 byte limit.
    for (size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = static_cast<uint32_t>(i * 2654435761u);
    return image;
}

// A disk that fills up mid-write: the file size limit makes the write fail the same way,
// after the file was opened and partly written.
TEST(PngWriter, AWriteThatCannotFinishIsAFailureAndLeavesNoFile) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("ringout-png-full-" + std::to_string(getpid()) + ".png"))
                                 .string();
    std::filesystem::remove(path);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // The default action of SIGXFSZ ends the process; ignored, the write returns an error instead.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit drops, since an unprivileged process could not raise a lowered hard
    // limit again.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    bool written = app::WritePng(path, Picture(), error);
    // Both settings hold for the whole process, so they go back before any check can write output
    // or leave the test.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("cannot write " + path), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(path)) << "a picture cut short is removed";

    ASSERT_TRUE(app::WritePng(path, Picture(), error)) << error;
    EXPECT_GT(std::filesystem::file_size(path), 1024u);
    std::filesystem::remove(path);
}

}  // namespace
