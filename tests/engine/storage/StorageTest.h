#pragma once
// A fresh program state whose data directory is a new empty temporary directory, with
// the developer log captured.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"

namespace storage_test {

// Runs `body` where file permissions hold. As root (who reads any file) it runs in a child
// process that has become the user "nobody", with `dir` opened to it; true when the body
// returned true.
inline bool AsUnprivileged(const std::string& dir, const std::function<bool()>& body) {
    if (geteuid() != 0) return body();
    std::filesystem::permissions(dir, std::filesystem::perms::all);
    pid_t child = fork();
    if (child == 0) {
        const uid_t nobody = 65534;
        bool ok = setgid(nobody) == 0 && setuid(nobody) == 0 && body();
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Takes every name a .bad copy of `path` could have (Files::KeepBadCopy), with folders:
// no copy of it can be made.
inline void BlockEveryBadCopy(const std::string& path) {
    std::filesystem::create_directory(path + ".bad");
    for (int n = 2; n <= 1000; ++n)
        std::filesystem::create_directory(path + ".bad." + std::to_string(n));
}

struct LogLine {
    eng::LogLevel level;
    std::string text;
};

class StorageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ringout-storage-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        eng::Files::SetDataDir(dir);
        previousSink = eng::Debug::SetSink([this](eng::LogLevel level, std::string_view text) {
            log.push_back({level, std::string(text)});
        });
        eng::ProgramState::Reset();
    }
    void TearDown() override {
        eng::ProgramState::Reset();
        eng::Debug::SetSink(std::move(previousSink));
        eng::Files::SetDataDir("");
        std::filesystem::remove_all(dir);
    }

    std::string Path(std::string_view name) const { return eng::Files::Combine(dir, name); }

    // Written and read behind the storage code's back, as another program would (once
    // the preferences' background writer is done).
    void WriteRaw(std::string_view name, const std::string& text) const {
        eng::Prefs::Flush();
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    std::string ReadRaw(std::string_view name) const {
        eng::Prefs::Flush();
        std::ostringstream text;
        text << std::ifstream(Path(name), std::ios::binary).rdbuf();
        return text.str();
    }

    std::vector<std::string> Lines(eng::LogLevel level) const {
        std::vector<std::string> lines;
        for (const LogLine& line : log)
            if (line.level == level) lines.push_back(line.text);
        return lines;
    }
    bool LoggedError(std::string_view part) const {
        auto errors = Lines(eng::LogLevel::Error);
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }

    std::string dir;
    std::vector<LogLine> log;

  private:
    eng::Debug::Sink previousSink;
};

}  // namespace storage_test
