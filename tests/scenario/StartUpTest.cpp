// Starting the program where it cannot show a window, and console runs that name no data
// folder: neither may hang invisibly or touch the player's real progress.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "RunGame.h"

using scenario::RunGame;
using scenario::RunSetup;

namespace {

namespace fs = std::filesystem;

TEST(StartUp, NoDisplayAndNoHeadlessSaysSoAndExitsOne) {
    RunSetup noDisplay{{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"}};
    auto r = RunGame({"--frames", "600"}, "", noDisplay);
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_NE(r.stderrText.find("no display"), std::string::npos) << r.stderrText;
    EXPECT_NE(r.stderrText.find("--headless"), std::string::npos) << "it says what to do";
}

TEST(StartUp, AConsoleWithoutDataDirUsesAFreshFolderAndLeavesHomeAlone) {
    char root[] = "/tmp/ringout-home-XXXXXX";
    ASSERT_NE(mkdtemp(root), nullptr);
    const fs::path home = fs::path(root) / "home", tmp = fs::path(root) / "tmp";
    fs::create_directories(home);
    fs::create_directories(tmp);
    RunSetup setup{{"-u", "XDG_DATA_HOME", "HOME=" + home.string(), "TMPDIR=" + tmp.string()},
                   false};
    // Seeds and a preference are written at once, as play would write them.
    auto r = RunGame({"--headless", "--console"},
                     "scene PlayScene\nframes 2\nset seeds 40\nset pref.STAT20 1\nframes 2\n"
                     "dump\n",
                     setup);
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    ASSERT_EQ(r.lines.size(), 6u);
    EXPECT_EQ(r.Reply(5)["prefs"]["seeds"], 40) << "the run had a data folder to write to";
    EXPECT_NE(r.stderrText.find("--data-dir"), std::string::npos) << r.stderrText;
    EXPECT_NE(r.stderrText.find(tmp.string()), std::string::npos) << "it names the folder";
    EXPECT_TRUE(fs::is_empty(home)) << "nothing written under the home folder";
    EXPECT_TRUE(fs::is_empty(tmp)) << "the temporary folder was removed at exit";
    fs::remove_all(root);
}

}  // namespace
