// Two games on one data folder: the second is refused, says why, and writes nothing, so
// the first one's progress stays as it left it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool WriteLine(int fd, const std::string& line) {
    const std::string text = line + "\n";
    return write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

}  // namespace

TEST(DataFolderLock, ASecondGameOnTheFolderIsRefusedAndWritesNothing) {
    char dirTemplate[] = "/tmp/ringout-lock-XXXXXX";
    const fs::path work = mkdtemp(dirTemplate);
    const fs::path data = work / "data";
    const fs::path script = work / "first-script";
    ASSERT_EQ(mkfifo(script.c_str(), 0600), 0);
    // The first game reads its console from a pipe, so it stays up while the test goes on.
    crash::GameProcess first(RINGOUT_BINARY,
                             {"--headless", "--console", "--data-dir", data.string()},
                             script.string(), (work / "first-err.txt").string());
    const int toFirst = open(script.c_str(), O_WRONLY);
    ASSERT_GE(toFirst, 0);
    std::string reply;
    ASSERT_TRUE(WriteLine(toFirst, "set seeds 5000"));
    ASSERT_TRUE(first.ReadLine(reply)) << Read(work / "first-err.txt");
    // The background writer puts it on disk in a moment.
    for (int i = 0; i < 250 && Read(data / "prefs.json").find("5000") == std::string::npos; ++i)
        usleep(20000);
    const std::string prefsBefore = Read(data / "prefs.json");
    ASSERT_NE(prefsBefore.find("5000"), std::string::npos) << prefsBefore;

    struct Second {
        const char* name;
        std::vector<std::string> args;
    } seconds[] = {
        {"console", {"--headless", "--console", "--data-dir", data.string()}},
        {"window",
         {"--frames", "3", "--screenshot", (work / "refused.png").string(), "--data-dir",
          data.string()}},
    };
    std::ofstream(work / "second-script") << "set seeds 100\nset pref.STAT20 3\nquit\n";
    for (const Second& second : seconds) {
        SCOPED_TRACE(second.name);
        crash::GameProcess game(RINGOUT_BINARY, second.args, (work / "second-script").string(),
                                (work / "second-err.txt").string());
        std::string line;
        EXPECT_FALSE(game.ReadLine(line)) << "no console reply: " << line;
        EXPECT_EQ(game.Wait(), 1);
        const std::string err = Read(work / "second-err.txt");
        EXPECT_NE(err.find("another Ringout game is using the data folder"), std::string::npos)
            << err;
        EXPECT_EQ(Read(data / "prefs.json"), prefsBefore);
    }
    // The window says it too, where the player looks.
    EXPECT_GT(fs::file_size(work / "refused.png"), 1000u);

    ASSERT_TRUE(WriteLine(toFirst, "set pref.STAT20 1"));
    ASSERT_TRUE(first.ReadLine(reply));
    ASSERT_TRUE(WriteLine(toFirst, "quit"));
    close(toFirst);
    EXPECT_EQ(first.Wait(), 0) << Read(work / "first-err.txt");
    const auto prefs = nlohmann::json::parse(Read(data / "prefs.json"));
    EXPECT_EQ(prefs["STAT20"], 1);
    EXPECT_NE(prefs.dump().find("5000"), std::string::npos) << prefs.dump();

    // Once the first game has gone, the folder is free again.
    std::ofstream(work / "third-script") << "dump\nquit\n";
    crash::GameProcess third(RINGOUT_BINARY,
                             {"--headless", "--console", "--data-dir", data.string()},
                             (work / "third-script").string(), (work / "third-err.txt").string());
    ASSERT_TRUE(third.ReadLine(reply)) << Read(work / "third-err.txt");
    EXPECT_EQ(nlohmann::json::parse(reply)["prefs"]["seeds"], 5000);
    EXPECT_EQ(third.Wait(), 0);
    fs::remove_all(work);
}
