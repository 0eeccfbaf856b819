// A data folder that fights back: a full disk, a read-only folder, folders where the
// files should be, a file the game may not read. Each time the game says what is wrong,
// plays on, and nothing the player had is deleted or damaged.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// A good saved game of round 11 (the scrambled record the game writes).
std::string GoodSave() {
    const std::string plain =
        R"({"Tr":[1,3],"Wd0_0":14,"Wd0_1":4,"Wd1_0":-1,"Wd1_1":-1,"savedlevel":11,"Sn":11,"Hp":3,"Sd":2,"Re":0})";
    std::string text = "47";
    for (char c : plain) text += static_cast<char>(c ^ 47);
    return text;
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct GameRun {
    int status = -1;
    std::vector<Json> replies;
    std::string log;
};

GameRun Play(const fs::path& data, const fs::path& work, const std::string& script,
             bool asNobody = false) {
    std::ofstream(work / "script.txt") << script;
    crash::GameProcess game(RINGOUT_BINARY,
                            {"--headless", "--console", "--data-dir", data.string()},
                            (work / "script.txt").string(), (work / "err.txt").string(), asNobody);
    GameRun r;
    for (std::string line; game.ReadLine(line);) r.replies.push_back(Json::parse(line));
    r.status = game.Wait();
    r.log = Read(work / "err.txt");
    return r;
}

struct Fault {
    const char* name;
    std::function<bool(const fs::path& data, const fs::path& saveFile)> apply;  // false: skip
    std::function<void(const fs::path& data)> undo;
    bool asNobody = false;
    bool needsMount = false;  // on a small disk of its own (root only)
};

bool MountSmallDisk(const fs::path& data) {
    return mount("tmpfs", data.c_str(), "tmpfs", 0, "size=256k,mode=0777") == 0;
}

const fs::path kSaveName = "RNGOUTARENA?SAVEGMchardonnay.pelko";

const std::vector<Fault>& Faults() {
    static const std::vector<Fault> faults = {
        {"a full disk",
         [](const fs::path& data, const fs::path&) {
             {
                 std::ofstream filler(data / "filler", std::ios::binary);
                 std::string block(4096, 'x');
                 while (filler.write(block.data(), block.size()).flush()) {
                 }
             }
             // Then small files into whatever room is left, until not one more fits.
             for (int i = 0; i < 4096; ++i) {
                 std::ofstream crumb(data / ("filler-" + std::to_string(i)), std::ios::binary);
                 if (!(crumb << 'x').flush()) break;
             }
             return true;
         },
         [](const fs::path& data) {
             for (const auto& entry : fs::directory_iterator(data)) {
                 if (entry.path().filename().string().rfind("filler", 0) == 0)
                     fs::remove(entry.path());
             }
         },
         false, true},
        {"a read-only data folder",
         [](const fs::path& data, const fs::path&) {
             return mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
         },
         [](const fs::path& data) { mount(nullptr, data.c_str(), nullptr, MS_REMOUNT, nullptr); },
         false, true},
        {"a folder where the preferences should be",
         [](const fs::path& data, const fs::path&) {
             fs::rename(data / "prefs.json", data / "prefs.keep");
             fs::create_directory(data / "prefs.json");
             return true;
         },
         [](const fs::path& data) {
             fs::remove(data / "prefs.json");
             fs::rename(data / "prefs.keep", data / "prefs.json");
         }},
        {"a folder where the saved game should be",
         [](const fs::path&, const fs::path& save) {
             fs::rename(save, save.string() + ".keep");
             fs::create_directory(save);
             return true;
         },
         [](const fs::path& data) {
             fs::remove(data / kSaveName);
             fs::rename(data / (kSaveName.string() + ".keep"), data / kSaveName);
         }},
        {"preferences the game may not read",
         [](const fs::path& data, const fs::path&) {
             fs::permissions(data, fs::perms::all);
             fs::permissions(data / "prefs.json", fs::perms::none);
             return true;
         },
         [](const fs::path& data) {
             fs::permissions(data / "prefs.json", fs::perms::owner_read | fs::perms::owner_write);
         },
         true},
    };
    return faults;
}

// Whether the user "nobody" may run the game where it was built: every folder on the way
// must let others in.
bool NobodyCanRun(const std::string& binary) {
    pid_t child = fork();
    if (child == 0) {
        const uid_t nobody = 65534;
        if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
        _exit(access(binary.c_str(), X_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

class EnvironmentFaults : public testing::TestWithParam<size_t> {};

}  // namespace

TEST_P(EnvironmentFaults, TheGameSaysWhatIsWrongPlaysOnAndKeepsWhatThePlayerHad) {
    const Fault& fault = Faults()[GetParam()];
    if (fault.asNobody && geteuid() != 0)
        GTEST_SKIP() << "runs the game as \"nobody\", which needs root";
    if (fault.asNobody && !NobodyCanRun(RINGOUT_BINARY))
        GTEST_SKIP() << "\"nobody\" may not run " << RINGOUT_BINARY
                     << ": a folder on its way is closed to others (build where others may enter)";
    char dirTemplate[] = "/tmp/ringout-faults-XXXXXX";
    const fs::path work = mkdtemp(dirTemplate);
    const fs::path data = work / "data";
    fs::create_directories(data);
    const bool disk = MountSmallDisk(data);
    if (!disk && fault.needsMount) {
        fs::remove_all(work);
        GTEST_SKIP() << "needs root to mount a small disk";
    }
    // What the player had: seeds, a stat level, the continue choice and a saved game.
    GameRun setUp = Play(data, work, "set seeds 123\nset pref.STAT20 1\nset pref.isContinue 1\n");
    ASSERT_EQ(setUp.status, 0) << setUp.log;
    const fs::path save = data / kSaveName;
    std::ofstream(save, std::ios::binary) << GoodSave();
    const std::string prefsBefore = Read(data / "prefs.json");
    ASSERT_NE(prefsBefore.find("123"), std::string::npos);

    if (!fault.apply(data, save)) {
        if (disk) umount(data.c_str());
        fs::remove_all(work);
        GTEST_SKIP() << "could not set the fault up";
    }
    // The seeds are paid before the run goes on: continuing the saved run consumes
    // its file once the round has loaded, which on a full disk frees room, and
    // loading takes as long as the machine makes it.
    GameRun run = Play(data, work,
                       "set seeds 456\nscene PlayScene\nframes 30\nstick move 1 0\nframes "
                       "30\nstick move up\ndump\nquit\n",
                       fault.asNobody);
    EXPECT_EQ(run.status, 0) << run.log;
    ASSERT_EQ(run.replies.size(), 8u) << run.log;
    for (size_t i = 0; i + 2 < run.replies.size(); ++i)
        EXPECT_EQ(run.replies[i]["ok"], true) << i << ": " << run.replies[i].dump();
    const Json& dump = run.replies[6];
    EXPECT_EQ(dump["frame"], 60);
    EXPECT_TRUE(dump["player"].is_object()) << "the game plays on";
    // It says what is wrong, naming the file.
    EXPECT_TRUE(run.log.find("prefs.json") != std::string::npos ||
                run.log.find(kSaveName.string()) != std::string::npos)
        << run.log;
    fault.undo(data);
    // Nothing the player had is gone or torn: the preferences are the old ones or a
    // whole new version, and the saved game is there or was continued.
    const std::string prefsAfter = Read(data / "prefs.json");
    const Json prefs = Json::parse(prefsAfter, nullptr, false);
    EXPECT_TRUE(prefsAfter == prefsBefore || (prefs.is_object() && !prefs.empty())) << prefsAfter;
    GameRun check = Play(data, work, "dump\nquit\n");
    ASSERT_FALSE(check.replies.empty()) << check.log;
    const Json& after = check.replies[0];
    EXPECT_GE(after["prefs"]["seeds"].get<int>(), 123);
    EXPECT_EQ(after["prefs"]["STAT20"], 1);
    if (fs::exists(save)) {
        EXPECT_EQ(Read(save), GoodSave());
    }
    if (disk) umount(data.c_str());
    fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(Faults, EnvironmentFaults, testing::Range<size_t>(0, Faults().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             std::string name = Faults()[info.param].name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
