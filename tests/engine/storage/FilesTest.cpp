/*
 * Exercises Files on a real directory: whole-file reads and writes, numbered copies of damaged
 * files, links, leftover temporaries and the choice of data folders. WriteRaw and ReadRaw set up
 * and inspect files apart from the functions under test, and the captured log separates quiet
 * outcomes from reported ones. Several tests clear that log between steps, so that a later check
 * cannot be met by an earlier message. Tests that alter the environment restore it through
 * EnvironmentGuard.
 */
#include <errno.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "StorageTest.h"
#include "engine/storage/Files.h"

using namespace eng;
using storage_test::StorageTest;

namespace {

class FilesTest : public StorageTest {};

TEST_F(FilesTest, WriteReadCopyAndDeleteWholeFiles) {
    const std::string path = Path("save");
    // The length of 31 counts the zero byte and the 7 characters after it. Without it the string
    // would end at the zero byte, after 23 characters, and the test would not show that such bytes
    // survive.
    const std::string first("long first text\nwith a \0 inside", 31);
    ASSERT_TRUE(Files::WriteAllText(path, first));
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::ReadAllText(path), first);

    ASSERT_TRUE(Files::WriteAllText(path, "short"));  // replaces, no tail of the old text
    EXPECT_EQ(ReadRaw("save"), "short");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    ASSERT_TRUE(Files::Copy(path, path + ".bad"));
    EXPECT_EQ(ReadRaw("save.bad"), "short");

    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::ReadAllText(path), std::nullopt);
    EXPECT_FALSE(Files::Delete(path));
    // Covers the last two calls as well: reading a missing file and deleting it again report
    // failure by their result and log nothing.
    EXPECT_TRUE(log.empty());
}

TEST_F(FilesTest, MissingFilesAreAbsentQuietlyAndUnreadableOnesAreReported) {
    EXPECT_EQ(Files::ReadAllText(Path("none")), std::nullopt);
    EXPECT_TRUE(log.empty());

    std::filesystem::create_directory(Path("folder"));
    // Exists answers for files, so a directory of that name does not count.
    EXPECT_FALSE(Files::Exists(Path("folder")));
    EXPECT_EQ(Files::ReadAllText(Path("folder")), std::nullopt);
    EXPECT_TRUE(LoggedError(Path("folder")));

    log.clear();
    // Unlike a read, a copy whose source is missing is logged as an error, and it leaves no empty
    // target behind.
    EXPECT_FALSE(Files::Copy(Path("none"), Path("none.bad")));
    EXPECT_TRUE(LoggedError(Path("none")));
    EXPECT_FALSE(Files::Exists(Path("none.bad")));
}

TEST_F(FilesTest, ReadTellsAMissingFileFromOneThatCannotBeRead) {
    EXPECT_EQ(Files::Read(Path("none")).status, Files::ReadStatus::Missing);
    EXPECT_TRUE(log.empty());
    std::filesystem::create_directory(Path("folder"));
    EXPECT_EQ(Files::Read(Path("folder")).status, Files::ReadStatus::Unreadable);
    EXPECT_TRUE(LoggedError(Path("folder")));
    WriteRaw("save", "text");
    Files::ReadResult read = Files::Read(Path("save"));
    EXPECT_EQ(read.status, Files::ReadStatus::Read);
    EXPECT_EQ(read.text, "text");
}

TEST_F(FilesTest, BadCopiesAreNumberedAndNeverReplaced) {
    const std::string path = Path("save");
    WriteRaw("save", "older, better data");
    EXPECT_EQ(Files::KeepBadCopy(path), path + ".bad");
    WriteRaw("save", "newer damage");
    EXPECT_EQ(Files::KeepBadCopy(path), path + ".bad.2");
    // The contents are compared with the copies already kept, so calling again on unchanged damage
    // returns the existing name instead of using up a number.
    EXPECT_EQ(Files::KeepBadCopy(path), path + ".bad.2") << "the same bytes are kept once";
    std::filesystem::create_directory(path + ".bad.3");  // a name in the way is skipped
    WriteRaw("save", "third");
    // ".bad" and ".bad.2" hold other bytes and ".bad.3" is a directory, so the first usable name
    // is ".bad.4".
    EXPECT_EQ(Files::KeepBadCopy(path), path + ".bad.4");
    EXPECT_EQ(ReadRaw("save.bad"), "older, better data");
    EXPECT_EQ(ReadRaw("save.bad.2"), "newer damage");
    EXPECT_EQ(ReadRaw("save.bad.4"), "third");

    log.clear();
    EXPECT_EQ(Files::KeepBadCopy(Path("none")), std::nullopt);
    EXPECT_TRUE(LoggedError(Path("none")));
}

// Every name in the folder.
std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives entries in no specified order, so they are sorted to be compared
    // with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileWhole) {
    // The temporary file cannot be made (a folder the player may not write): nothing is
    // renamed over the old file.
    std::filesystem::create_directory(Path("locked"));
    // The old file has to be written before the permissions below are narrowed.
    ASSERT_TRUE(Files::WriteAllText(Path("locked/save"), "old"));
    std::filesystem::permissions(Path("locked/save"), std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::others_read);
    // Others may list and enter the folder but not create names in it, so the write fails at its
    // temporary file.
    std::filesystem::permissions(Path("locked"), std::filesystem::perms::owner_all |
                                                     std::filesystem::perms::others_read |
                                                     std::filesystem::perms::others_exec);
    // Root is not bound by permission bits, so the write is tried without those rights. The
    // callback's one result covers both the refusal and the logged error.
    EXPECT_TRUE(storage_test::AsUnprivileged(dir, [this] {
        return !Files::WriteAllText(Path("locked/save"), "new") &&
               LoggedError("cannot write " + Path("locked/save"));
    }));
    EXPECT_EQ(ReadRaw("locked/save"), "old");
    EXPECT_EQ(Names(Path("locked")), std::vector<std::string>{"save"});

    // The rename fails (a non-empty directory is in the way): only the temporary file the
    // write made is removed.
    log.clear();
    std::filesystem::create_directories(Path("blocked/inside"));
    EXPECT_FALSE(Files::WriteAllText(Path("blocked"), "new"));
    EXPECT_TRUE(LoggedError(Path("blocked")));
    // The list is exact, so a temporary file left beside "blocked" would show up here.
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"blocked", "locked"}));

    log.clear();
    // A missing parent folder is an error here, in contrast to the data folder, which is made
    // together with its parents.
    EXPECT_FALSE(Files::WriteAllText(Path("no-such-dir/save"), "new"));
    EXPECT_TRUE(LoggedError(Path("no-such-dir/save")));
}

// Links planted in the data folder by someone who may write there: the game's files are
// never written, read or copied through them, and what it makes is private to the player.
TEST_F(FilesTest, LinksAreNeverFollowedAndTheGamesFilesArePrivate) {
    const std::string outside = Path("outside");
    WriteRaw("outside", "another user's private file");
    // At the temporary name older builds used, and where a file is read.
    std::filesystem::create_symlink(outside, Path("prefs.json.tmp"));
    ASSERT_TRUE(Files::WriteAllText(Path("prefs.json"), "{}"));
    EXPECT_EQ(ReadRaw("outside"), "another user's private file");
    // is_symlink looks at the name itself, so it would notice if the write had put a link there.
    // The permission check below follows links and could not tell.
    EXPECT_FALSE(std::filesystem::is_symlink(Path("prefs.json")));
    EXPECT_EQ(ReadRaw("prefs.json"), "{}");
    const auto privateFile =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    EXPECT_EQ(std::filesystem::status(Path("prefs.json")).permissions(), privateFile);

    std::filesystem::create_symlink(outside, Path("save"));
    EXPECT_EQ(Files::Read(Path("save")).status, Files::ReadStatus::Link);
    EXPECT_EQ(Files::ReadAllText(Path("save")), std::nullopt);
    EXPECT_TRUE(LoggedError(Path("save")));
    // Set aside by name: the link itself moves, its target's bytes are copied nowhere.
    EXPECT_EQ(Files::KeepBadCopy(Path("save")), Path("save.bad"));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("save.bad")));
    // symlink_status does not follow links, so this is true only if the name itself is gone; a
    // link left dangling would still count as existing.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Path("save"))));
    EXPECT_EQ(ReadRaw("outside"), "another user's private file");

    WriteRaw("damaged", "bytes");
    EXPECT_EQ(Files::KeepBadCopy(Path("damaged")), Path("damaged.bad"));
    EXPECT_EQ(std::filesystem::status(Path("damaged.bad")).permissions(), privateFile);
}

TEST_F(FilesTest, TemporariesOfWritesCutShortAreClearedAndNothingElse) {
    WriteRaw("prefs.json.tmp-Ab12Cd", "cut short");
    WriteRaw("save.tmp-zzzzzz", "cut short");
    WriteRaw("prefs.json", "{}");
    WriteRaw("notes.tmp-long-name", "the player's");
    WriteRaw(".tmp-abcdef", "no file's");
    std::filesystem::create_directory(Path("dir.tmp-abcdef"));
    // A temporary is a regular file named with something before ".tmp-" and six characters after
    // it. "Ab12Cd" and "zzzzzz" fit, giving 2. "long-name" is too long, ".tmp-abcdef" has nothing
    // in front, and the directory is no file.
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir), 2);
    EXPECT_EQ(Names(dir), (std::vector<std::string>{".tmp-abcdef", "dir.tmp-abcdef",
                                                    "notes.tmp-long-name", "prefs.json"}));
}

TEST_F(FilesTest, TheDataDirectoryIsMadeWithItsParentsAndEndsWithASlash) {
    Files::SetDataDir(Path("a/b/c"));
    const std::string data = Files::persistentDataPath();
    EXPECT_EQ(data, Path("a/b/c/"));
    EXPECT_TRUE(std::filesystem::is_directory(Path("a/b/c")));
    // The game joins its file names on without a separator; they land inside.
    ASSERT_TRUE(Files::WriteAllText(data + "CODEsave", "x"));
    EXPECT_EQ(ReadRaw("a/b/c/CODEsave"), "x");
}

TEST_F(FilesTest, ADataDirectoryThatCannotBeMadeIsReportedOnce) {
    // A regular file stands where a parent folder would have to be, so "file/sub" cannot be made.
    WriteRaw("file", "not a directory");
    Files::SetDataDir(Path("file/sub"));
    Files::persistentDataPath();
    // Asked twice on purpose: the second call meets the same failure but must not log it again.
    Files::persistentDataPath();
    EXPECT_EQ(Lines(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(LoggedError(Path("file/sub")));
}

// Remembers one environment variable when built and puts it back when destroyed, also when a test
// ends early. The environment belongs to the whole process, so a value left behind would reach
// later tests.
class EnvironmentGuard {
  public:
    explicit EnvironmentGuard(const char* name) : name_(name) {
        // Copied into a string, since the pointer from getenv may stop being valid once the
        // variable is changed.
        if (const char* v = getenv(name)) old_ = v;
    }
    ~EnvironmentGuard() {
        // An empty optional means the variable was not set at all, which is restored by unsetting
        // it. One that was set to an empty value is set to that again.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A null value removes the variable, which lets a table of cases express "not set".
    void Set(const char* value) const {
        if (value) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    // Just the pointer is kept, so the name must outlive the guard; the string literals used below
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(FilesTest, WithoutADataDirItIsTheXdgDataHomeElseTheHomeShare) {
    EnvironmentGuard xdg("XDG_DATA_HOME");
    EnvironmentGuard home("HOME");
    Files::SetDataDir("");
    const std::string xdgDir = Path("xdg"), homeDir = Path("home");
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    } cases[] = {
        {xdgDir.c_str(), homeDir.c_str(), Path("xdg/ringout/")},
        {nullptr, homeDir.c_str(), Path("home/.local/share/ringout/")},
        {"relative/ignored", homeDir.c_str(), Path("home/.local/share/ringout/")},
    };
    for (const Case& c : cases) {
        xdg.Set(c.xdg);
        home.Set(c.home);
        // The environment changes between rounds while the data folder setting does not, so the
        // path must be worked out afresh and not remembered from the previous case.
        EXPECT_EQ(Files::persistentDataPath(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << c.expected;
    }
}

TEST_F(FilesTest, CombineJoinsWithOneSlash) {
    struct Case {
        const char* dir;
        const char* name;
        const char* expected;
    } cases[] = {
        {"/data", "prefs.json", "/data/prefs.json"},
        {"/data/", "prefs.json", "/data/prefs.json"},
        {"/", "prefs.json", "/prefs.json"},
        {"", "prefs.json", "prefs.json"},
    };
    for (const Case& c : cases) EXPECT_EQ(Files::Combine(c.dir, c.name), c.expected) << c.dir;
}

TEST_F(FilesTest, DataPathIsTheExecutablesDirectoryUnlessSet) {
    // program_invocation_short_name is glibc's name of the running program without its directory.
    // It is joined on with no separator, so the check also needs dataPath to end in a slash.
    EXPECT_TRUE(Files::Exists(Files::dataPath() + program_invocation_short_name));
    Files::SetDataPath("/opt/ringout");
    EXPECT_EQ(Files::dataPath(), "/opt/ringout/");
    Files::SetDataPath("");
    EXPECT_TRUE(Files::Exists(Files::dataPath() + program_invocation_short_name));
}

}  // namespace
