// A data folder that fights back: a full disk, a read-only folder, folders where the
// files should be, a file the game may not read. Each time the game says what is wrong,
// plays on, and nothing the player had is deleted or damaged.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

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
};

bool MountSmallDisk(const fs::path& data) {
    return mount("tmpfs", data.c_str(), "tmpfs", 0, "size=256k,mode=0777") == 0;
}

}  // namespace

TEST(EnvironmentFaults, TheGameSaysWhatIsWrongPlaysOnAndKeepsWhatThePlayerHad) {
    const fs::path saveName = "RNGOUTARENA?SAVEGMchardonnay.pelko";
    Fault faults[] = {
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
         }},
        {"a read-only data folder",
         [](const fs::path& data, const fs::path&) {
             return mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
         },
         [](const fs::path& data) { mount(nullptr, data.c_str(), nullptr, MS_REMOUNT, nullptr); }},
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
         [saveName](const fs::path& data) {
             fs::remove(data / saveName);
             fs::rename(data / (saveName.string() + ".keep"), data / saveName);
         }},
        {"preferences the game may not read",
         [](const fs::path& data, const fs::path&) {
             fs::permissions(data, fs::perms::all);
             fs::permissions(data / "prefs.json", fs::perms::none);
             return geteuid() == 0;  // the game runs as "nobody", for whom that holds
         },
         [](const fs::path& data) {
             fs::permissions(data / "prefs.json", fs::perms::owner_read | fs::perms::owner_write);
         },
         true},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        char dirTemplate[] = "/tmp/ringout-faults-XXXXXX";
        const fs::path work = mkdtemp(dirTemplate);
        const fs::path data = work / "data";
        fs::create_directories(data);
        const bool disk = MountSmallDisk(data);
        if (!disk && (std::string(fault.name) == "a full disk" ||
                      std::string(fault.name) == "a read-only data folder")) {
            fs::remove_all(work);
            continue;  // needs root to mount a small disk
        }
        // What the player had: seeds, a stat level, the continue choice and a saved game.
        GameRun setUp =
            Play(data, work, "set seeds 123\nset pref.STAT20 1\nset pref.isContinue 1\n");
        ASSERT_EQ(setUp.status, 0) << setUp.log;
        const fs::path save = data / saveName;
        std::ofstream(save, std::ios::binary) << GoodSave();
        const std::string prefsBefore = Read(data / "prefs.json");
        ASSERT_NE(prefsBefore.find("123"), std::string::npos);

        if (fault.apply(data, save)) {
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
                        run.log.find(saveName.string()) != std::string::npos)
                << run.log;
            fault.undo(data);
        }
        // Nothing the player had is gone or torn: the preferences are the old ones or a
        // whole new version, and the saved game is there or was continued.
        const std::string prefsAfter = Read(data / "prefs.json");
        const Json prefs = Json::parse(prefsAfter, nullptr, false);
        EXPECT_TRUE(prefsAfter == prefsBefore || (prefs.is_object() && !prefs.empty()))
            << prefsAfter;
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
}
