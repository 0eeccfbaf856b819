/*
 * Checks whole-file reading, writing and copying, the numbering of bad copies, and how the data
 * directories are chosen, all on a real temporary directory. The fixture points the data directory
 * there and captures the log, so a test can check both the result of a call and whether it was
 * reported. WriteRaw and ReadRaw go around the code under test, which keeps a fault in Files from
 * hiding itself. Failures are provoked by putting directories or plain files where the code needs
 * something else.
 */
#include <errno.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "StorageTest.h"
#include "engine/storage/Files.h"

using namespace eng;
using storage_test::StorageTest;

namespace {

class FilesTest : public StorageTest {};

TEST_F(FilesTest, WriteReadCopyAndDeleteWholeFiles) {
    const std::string path = Path("save");
    // The length is given because the text holds a character 0, where a plain C string would end:
    // 16 characters up to the line break, 7 more, the 0, then 7 make 31.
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
    // A second delete finds nothing and says so by its result alone; the log must still be empty
    // at the end.
    EXPECT_FALSE(Files::Delete(path));
    EXPECT_TRUE(log.empty());
}

TEST_F(FilesTest, MissingFilesAreAbsentQuietlyAndUnreadableOnesAreReported) {
    EXPECT_EQ(Files::ReadAllText(Path("none")), std::nullopt);
    EXPECT_TRUE(log.empty());

    std::filesystem::create_directory(Path("folder"));
    // Only files count as existing here, so a directory of that name does not.
    EXPECT_FALSE(Files::Exists(Path("folder")));
    EXPECT_EQ(Files::ReadAllText(Path("folder")), std::nullopt);
    EXPECT_TRUE(LoggedError(Path("folder")));

    log.clear();
    // A missing source is an error for a copy, although it is none for a read, and no empty target
    // may be left behind.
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
    // The status is what separates the two failures; ReadAllText gives nullopt for both.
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
    // The source is still in place after a copy, so a repeated call meets the same bytes and gives
    // back the name they already have.
    EXPECT_EQ(Files::KeepBadCopy(path), path + ".bad.2") << "the same bytes are kept once";
    std::filesystem::create_directory(path + ".bad.3");  // a name in the way is skipped
    WriteRaw("save", "third");
    // .bad and .bad.2 hold other bytes and .bad.3 is a directory, so the first free name is
    // .bad.4.
    EXPECT_EQ(Files::KeepBadCopy(path), path + ".bad.4");
    EXPECT_EQ(ReadRaw("save.bad"), "older, better data");
    EXPECT_EQ(ReadRaw("save.bad.2"), "newer damage");
    EXPECT_EQ(ReadRaw("save.bad.4"), "third");

    log.clear();
    EXPECT_EQ(Files::KeepBadCopy(Path("none")), std::nullopt);
    EXPECT_TRUE(LoggedError(Path("none")));
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileWhole) {
    ASSERT_TRUE(Files::WriteAllText(Path("save"), "old"));

    // The temporary file cannot be made: nothing is renamed over the old file.
    std::filesystem::create_directories(Path("save.tmp/inside"));
    // The new text goes to save.tmp first, so a failure there comes before the old file is
    // touched.
    EXPECT_FALSE(Files::WriteAllText(Path("save"), "new"));
    EXPECT_TRUE(LoggedError(Path("save.tmp")));
    EXPECT_EQ(ReadRaw("save"), "old");

    // The rename fails (a non-empty directory is in the way): the temp file is cleaned up.
    log.clear();
    std::filesystem::create_directories(Path("blocked/inside"));
    EXPECT_FALSE(Files::WriteAllText(Path("blocked"), "new"));
    EXPECT_TRUE(LoggedError(Path("blocked")));
    EXPECT_FALSE(std::filesystem::exists(Path("blocked.tmp")));

    log.clear();
    EXPECT_FALSE(Files::WriteAllText(Path("no-such-dir/save"), "new"));
    EXPECT_TRUE(LoggedError(Path("no-such-dir/save")));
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
    // A plain file as the parent makes the directory impossible to create, for root as well.
    WriteRaw("file", "not a directory");
    Files::SetDataDir(Path("file/sub"));
    Files::persistentDataPath();
    // Asked twice on purpose: the second call must not add another error to the log.
    Files::persistentDataPath();
    EXPECT_EQ(Lines(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(LoggedError(Path("file/sub")));
}

// Puts an environment variable back as it was when the scope ends, even if the test stops early.
// It keeps the name's pointer and not a copy, so the name must outlive the guard; the tests pass
// literals.
class EnvironmentGuard {
  public:
    explicit EnvironmentGuard(const char* name) : name_(name) {
        // Copied at once, because the memory getenv points to may change with the next setenv. A
        // variable that was not set leaves old_ without a value, and the destructor then unsets
        // it.
        if (const char* v = getenv(name)) old_ = v;
    }
    ~EnvironmentGuard() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A null value unsets the variable, which is not the same as setting it to an empty text.
    void Set(const char* value) const {
        if (value) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(FilesTest, WithoutADataDirItIsTheXdgDataHomeElseTheHomeShare) {
    EnvironmentGuard xdg("XDG_DATA_HOME");
    EnvironmentGuard home("HOME");
    Files::SetDataDir("");
    // Named variables, because the cases below keep pointers into these strings.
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
        // The second case has no XDG_DATA_HOME and the third a relative one, which does not count;
        // both fall back to .local/share under HOME.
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
    // A slash is added only where the directory does not end in one, so the root directory gives
    // /prefs.json and not //prefs.json.
    for (const Case& c : cases) EXPECT_EQ(Files::Combine(c.dir, c.name), c.expected) << c.dir;
}

TEST_F(FilesTest, DataPathIsTheExecutablesDirectoryUnlessSet) {
    // The running test program is a file sure to be in that directory. Joining its name without a
    // separator also shows that the path ends with a slash.
    EXPECT_TRUE(Files::Exists(Files::dataPath() + program_invocation_short_name));
    Files::SetDataPath("/opt/ringout");
    EXPECT_EQ(Files::dataPath(), "/opt/ringout/");
    Files::SetDataPath("");
    EXPECT_TRUE(Files::Exists(Files::dataPath() + program_invocation_short_name));
}

}  // namespace
