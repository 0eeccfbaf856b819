// Power cuts in the middle of a save: the game writes its preferences and the saved game
// (and, with every run it starts, the records) in a loop and is killed with SIGKILL at
// random moments. After every kill the game starts again and must read the files as an old
// or a new complete version: never empty, torn, set aside as damaged, or gone once written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Check {
    Json dump;
    std::string log;
};

// Starts the game on a copy of the data folder (so the check itself changes nothing)
// and returns the replies to `script`, the last of which is taken as the dump.
Check RunOnCopy(const fs::path& data, const fs::path& work, const std::string& script) {
    fs::path copy = work / "check";
    fs::remove_all(copy);
    fs::copy(data, copy, fs::copy_options::recursive);
    std::ofstream(work / "check.txt") << script;
    crash::GameProcess game(RINGOUT_BINARY,
                            {"--headless", "--console", "--data-dir", copy.string()},
                            (work / "check.txt").string(), (work / "check.err").string());
    Check c;
    for (std::string line; game.ReadLine(line);) {
        auto j = Json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("frame")) c.dump = j;
    }
    EXPECT_EQ(game.Wait(), 0);
    c.log = ReadFile(work / "check.err");
    return c;
}

bool HasDamagedCopy(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".bad") != std::string::npos) return true;
    }
    return false;
}

// One child's script: pay seeds, one preferences write a line; with `save`, also start a
// run (past its intro), take the save point of round 11 and save and quit (the slow part).
std::string WriterScript(int firstSeed, bool save, int& lastSeed) {
    std::string s;
    int seed = firstSeed;
    auto pay = [&](int n) {
        for (int i = 0; i < n; ++i) s += "set seeds " + std::to_string(seed++) + "\n";
    };
    pay(3);
    if (save)
        s += "scene PlayScene\nseconds 16.5\npress intro\nframes 2\nset StageNum 11\nload "
             "11\nframes 2\npress pause\npress save\nframes 1\n";
    pay(12);
    lastSeed = seed - 1;
    return s;
}

int CountLines(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

}  // namespace

TEST(CrashInjection, KillsDuringWritesNeverTearOrLoseAFile) {
    const int kills = EnvInt("RINGOUT_CRASH_KILLS", 200);
    std::mt19937 rng(static_cast<unsigned>(EnvInt("RINGOUT_CRASH_SEED", 1)));
    char dirTemplate[] = "/tmp/ringout-crash-XXXXXX";
    const fs::path work = mkdtemp(dirTemplate);
    const fs::path data = work / "data";
    fs::create_directories(data);

    int verifiedSeeds = 0;  // on disk at the last check: a kill may never take it back
    int verifiedRuns = 0;   // the records' runs started, likewise
    int nextSeed = 1;
    bool saveWritten = false;
    for (int k = 0; k < kills; ++k) {
        int lastSeed = 0;
        const int firstSeed = nextSeed;
        const std::string script = WriterScript(firstSeed, k % 4 == 0, lastSeed);
        nextSeed = lastSeed + 1;
        std::ofstream(work / "writer.txt") << script;
        {
            crash::GameProcess game(RINGOUT_BINARY,
                                    {"--headless", "--console", "--data-dir", data.string()},
                                    (work / "writer.txt").string(), (work / "writer.err").string());
            const int replies = std::uniform_int_distribution<int>(0, CountLines(script) - 1)(rng);
            std::string line;
            for (int i = 0; i < replies && game.ReadLine(line); ++i) {
            }
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
            game.Kill();
        }

        SCOPED_TRACE("kill " + std::to_string(k + 1));
        ASSERT_FALSE(HasDamagedCopy(data)) << "a file was set aside as damaged";
        Check c = RunOnCopy(data, work, "dump\nquit\n");
        ASSERT_TRUE(c.dump.is_object()) << c.log;
        for (const char* word : {"damaged", "cannot be read", "kept as"})
            ASSERT_EQ(c.log.find(word), std::string::npos) << c.log;
        const int seeds = c.dump["prefs"]["seeds"].get<int>();
        ASSERT_GE(seeds, verifiedSeeds) << "seeds went back";
        ASSERT_TRUE(seeds == verifiedSeeds || (seeds >= firstSeed && seeds <= lastSeed))
            << "seeds " << seeds << " were never written";
        verifiedSeeds = seeds;
        if (fs::exists(data / "records.json")) {
            const Json records = Json::parse(ReadFile(data / "records.json"), nullptr, false);
            ASSERT_TRUE(records.is_object()) << "the records were torn";
            const int runs = records["runsStarted"].get<int>();
            ASSERT_GE(runs, verifiedRuns) << "the records went back";
            verifiedRuns = runs;
        }
        const bool saveFile = c.dump["saveFile"].get<bool>();
        ASSERT_TRUE(saveFile || !saveWritten) << "the saved game was lost";
        saveWritten = saveWritten || saveFile;
        // Now and then, and at the end, continue the saved run to show it reads whole.
        if (saveFile && (k % 20 == 19 || k == kills - 1)) {
            Check run = RunOnCopy(data, work,
                                  "set pref.isContinue 1\nscene PlayScene\nframes 1\ndump\nquit\n");
            ASSERT_EQ(run.dump["game"]["StageNum"], 11) << run.log;
            ASSERT_EQ(run.log.find("cannot be read"), std::string::npos) << run.log;
        }
    }
    EXPECT_TRUE(saveWritten) << "no kill came after a saved game was written";
    EXPECT_GT(verifiedRuns, 0) << "no kill came after the records were written";
    fs::remove_all(work);
}
