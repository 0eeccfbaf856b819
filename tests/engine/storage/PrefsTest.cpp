#include <optional>

#include "StorageTest.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorageNotices.h"

using namespace eng;
using storage_test::StorageTest;

namespace {

class PrefsTest : public StorageTest {};

TEST_F(PrefsTest, ValuesOfEveryTypeSurviveARestartInOneCompactFile) {
    Prefs::SetInt("STAT20", 3);
    Prefs::SetFloat("volume", 0.3f);
    Prefs::SetString("name", "Ringout");
    Prefs::SetBool("isContinue", true);
    Prefs::SetInt("STAT20", -4);  // a change keeps the key's place

    EXPECT_EQ(Prefs::FilePath(), Path("prefs.json"));
    // The bool is stored as the number 1, which is why GetInt can read isContinue further down.
    EXPECT_EQ(ReadRaw("prefs.json"),
              R"({"STAT20":-4,"volume":0.3,"name":"Ringout","isContinue":1})");

    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("STAT20"), -4);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.3f);
    EXPECT_EQ(Prefs::GetString("name"), "Ringout");
    EXPECT_TRUE(Prefs::GetBool("isContinue"));
    EXPECT_EQ(Prefs::GetInt("isContinue"), 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(PrefsTest, AbsentKeysAndKeysOfAnotherTypeGiveTheDefault) {
    EXPECT_EQ(Prefs::GetInt("SAVELEVEL"), 0);
    EXPECT_EQ(Prefs::GetInt("SAVELEVEL", 7), 7);
    EXPECT_FALSE(Prefs::GetBool("isContinue"));
    EXPECT_TRUE(Prefs::GetBool("isContinue", true));
    EXPECT_FALSE(Prefs::HasKey("SAVELEVEL"));
    EXPECT_FALSE(Files::Exists(Path("prefs.json")));  // reading writes nothing

    Prefs::SetInt("i", 2);
    Prefs::SetFloat("f", 2.5f);
    Prefs::SetString("s", "2");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetFloat("i", -1), 2.0f);  // an integer is a number too
    EXPECT_EQ(Prefs::GetFloat("f"), 2.5f);
    EXPECT_EQ(Prefs::GetString("s"), "2");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Prefs::GetInt("f", -1), -1);  // a fraction is no whole number
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("s", -1), -1);
    EXPECT_EQ(Prefs::GetString("i", "d"), "d");
    EXPECT_EQ(Prefs::GetFloat("f"), 2.5f);
    log.clear();

    Prefs::SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Prefs::GetFloat("f"), 2.5f);
    EXPECT_EQ(Lines(LogLevel::Warning).size(), 1u);
}

// A value written by hand or by another tool in another form: a whole number as a float
// is that number; a value of another type is damage, kept as the file was before the
// game writes anything over it, and told.
TEST_F(PrefsTest, ValuesOfAnotherFormAreReadOrKeptBeforeAnythingIsWritten) {
    struct Case {
        const char* file;
        int seeds;     // what "seeds" reads as
        bool damaged;  // a .bad copy is kept and the player told
    } cases[] = {
        {R"({"seeds":4321.0})", 4321, false}, {R"({"seeds":4.321e3})", 4321, false},
        {R"({"seeds":-7.0})", -7, false},     {R"({"seeds":"4321"})", 0, true},
        {R"({"seeds":4321.5})", 0, true},     {R"({"seeds":1e10})", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::filesystem::remove(Path("prefs.json.bad"));
        WriteRaw("prefs.json", c.file);
        Prefs::Reload();
        StorageNotices::Take();
        log.clear();
        EXPECT_EQ(Prefs::GetInt("seeds"), c.seeds);
        Prefs::SetInt("seeds", Prefs::GetInt("seeds") + 1);  // as the lobby does
        EXPECT_EQ(ReadRaw("prefs.json"), "{\"seeds\":" + std::to_string(c.seeds + 1) + "}");
        if (c.damaged) {
            EXPECT_EQ(ReadRaw("prefs.json.bad"), c.file);
            EXPECT_TRUE(LoggedError("kept as " + Path("prefs.json.bad")));
            EXPECT_EQ(StorageNotices::Take(), std::vector{StorageNotice::PrefsDamaged});
        } else {
            EXPECT_FALSE(std::filesystem::exists(Path("prefs.json.bad")));
            EXPECT_TRUE(log.empty());
            EXPECT_TRUE(StorageNotices::Take().empty());
        }
    }
}

TEST_F(PrefsTest, ResetForgetsTheCacheButNotTheFile) {
    Prefs::SetInt("a", 1);
    // WriteRaw waits for the pending write of a=1; otherwise that write could land on top of this
    // text.
    WriteRaw("prefs.json", R"({"a":2})");
    // Still the cached 1: the file is not looked at again until the cache is dropped.
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    ProgramState::Reset();
    EXPECT_EQ(Prefs::GetInt("a"), 2);
}

TEST_F(PrefsTest, DeletionsAreWrittenToo) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    // Deleting a key that was never there is harmless and leaves b alone.
    Prefs::DeleteKey("never-set");
    EXPECT_FALSE(Prefs::HasKey("a"));
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);

    Prefs::DeleteAll();
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(ReadRaw("prefs.json"), "{}");
}

TEST_F(PrefsTest, ScrambledKeysWithControlCharactersSurviveARestart) {
    // Scrambled key texts hold any ASCII code, the character 0 included.
    const std::string keys[] = {std::string("83\0Seed", 7), "56\x01\x1f\x7f", "q\"uo\\te"};
    int n = 0;
    for (const std::string& key : keys) Prefs::SetInt(key, ++n);
    EXPECT_TRUE(ParseJson(ReadRaw("prefs.json")).has_value());
    Prefs::Reload();
    // Counts again from 1, so each key must give back its own number: 1, 2 and 3 in the order of
    // the list.
    n = 0;
    for (const std::string& key : keys) EXPECT_EQ(Prefs::GetInt(key), ++n);
    EXPECT_FALSE(Prefs::HasKey("83"));  // the key is not cut at the character 0
}

TEST_F(PrefsTest, ADamagedFileIsReportedKeptAsBadAndReadAsEmpty) {
    // The first four texts cannot be used at all, so STAT20 falls to 0. The last is a sound object
    // with some entries of no use, 5000000000 being too large for an int, and its good entry
    // survives.
    struct Case {
        const char* name;
        std::string text;
        int stat;  // what STAT20 reads as afterwards
    } cases[] = {
        {"empty", "", 0},
        {"cut short", R"({"STAT20":3,"STAT21)", 0},
        {"not an object", "[3]", 0},
        {"not JSON", std::string("\x12\0garbage", 9), 0},
        {"entries of no known type",
         R"({"STAT20":3,"a":null,"b":[1],"c":{},"d":true,"e":5000000000})", 3},
    };
    // Each damaged file gets a copy of its own: an earlier one may hold better data.
    const std::string copies[] = {"prefs.json.bad", "prefs.json.bad.2", "prefs.json.bad.3",
                                  "prefs.json.bad.4", "prefs.json.bad.5"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        WriteRaw("prefs.json", c.text);
        Prefs::Reload();
        log.clear();
        // This first access reads the file, not the Reload above: the log was cleared in between
        // and still gets its one error.
        EXPECT_EQ(Prefs::GetInt("STAT20"), c.stat);
        EXPECT_EQ(Lines(LogLevel::Error).size(), 1u);
        EXPECT_TRUE(LoggedError(Path("prefs.json")));
        EXPECT_TRUE(LoggedError("kept as " + Path(copies[i])));
        EXPECT_EQ(ReadRaw(copies[i]), c.text);
        // Take hands over the notices and empties the list, so the check further down finds none.
        EXPECT_EQ(StorageNotices::Take(), std::vector{StorageNotice::PrefsDamaged});

        Prefs::SetInt("STAT21", 1);  // the next change writes a sound file
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("STAT21"), 1);
        EXPECT_EQ(Prefs::GetInt("STAT20"), c.stat);
        // Still the one error from before: the file written by SetInt was read back without
        // complaint.
        EXPECT_EQ(Lines(LogLevel::Error).size(), 1u);
        EXPECT_TRUE(StorageNotices::Take().empty());
        // Earlier rounds' copies must be unchanged too. In the third round, for example, .bad,
        // .bad.2 and .bad.3 are all compared.
        for (size_t k = 0; k <= i; ++k) EXPECT_EQ(ReadRaw(copies[k]), cases[k].text);
    }
}

TEST_F(PrefsTest, ADamagedFileWithNoCopyKeptIsNotWrittenOver) {
    const std::string damaged = R"({"STAT20":3,"seeds":9)";
    WriteRaw("prefs.json", damaged);
    storage_test::BlockEveryBadCopy(Path("prefs.json"));
    Prefs::SetInt("STAT21", 1);
    EXPECT_EQ(Prefs::GetInt("STAT21"), 1);
    EXPECT_EQ(ReadRaw("prefs.json"), damaged);
    EXPECT_TRUE(LoggedError("no copy could be kept"));
    EXPECT_FALSE(LoggedError("kept as"));
}

TEST_F(PrefsTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    // A directory where the file should be: open works, reading fails (as an I/O error would).
    std::filesystem::create_directories(Path("prefs.json/inside"));
    EXPECT_EQ(Prefs::GetInt("STAT20", 7), 7);
    EXPECT_TRUE(LoggedError("cannot be read"));
    Prefs::SetInt("STAT20", 2);  // this session runs on what it sets...
    EXPECT_EQ(Prefs::GetInt("STAT20"), 2);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1)
        << "...and writes nothing";
    EXPECT_FALSE(std::filesystem::exists(Path("prefs.json.bad")));
    EXPECT_EQ(StorageNotices::Take(), std::vector{StorageNotice::PrefsUnreadable});
    Prefs::DeleteAll();
    EXPECT_TRUE(std::filesystem::exists(Path("prefs.json/inside")));

    // A file the player may not read (permissions): renaming over it would succeed, so
    // only the read path keeps it.
    std::filesystem::remove_all(Path("prefs.json"));
    const std::string kept = R"({"STAT20":3,"seeds":900})";
    WriteRaw("prefs.json", kept);
    std::filesystem::permissions(Path("prefs.json"), std::filesystem::perms::none);
    EXPECT_TRUE(storage_test::AsUnprivileged(dir, [] {
        Prefs::Reload();
        bool defaults = Prefs::GetInt("STAT20", -1) == -1;
        Prefs::SetInt("STAT20", 0);
        Prefs::SetInt("seeds", 0);
        return defaults;
    }));
    std::filesystem::permissions(Path("prefs.json"), std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadRaw("prefs.json"), kept);
}

TEST_F(PrefsTest, AnInterruptedWriteLeavesTheOldValues) {
    Prefs::SetInt("a", 1);
    // What a write cut off before its rename leaves behind.
    WriteRaw("prefs.json.tmp-Ab12Cd", R"({"a":2,"b)");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    EXPECT_FALSE(Prefs::HasKey("b"));

    Prefs::SetInt("a", 3);
    EXPECT_EQ(ReadRaw("prefs.json"), R"({"a":3})");
    EXPECT_TRUE(log.empty());
}

TEST_F(PrefsTest, FollowsTheDataDirectory) {
    Prefs::SetInt("a", 1);
    Files::SetDataDir(Path("other"));
    // The new directory has no file yet, so the 1 set under the old one must not show through.
    EXPECT_EQ(Prefs::GetInt("a"), 0);
    Prefs::SetInt("a", 5);
    EXPECT_EQ(ReadRaw("other/prefs.json"), R"({"a":5})");
    Files::SetDataDir(dir);
    // The first directory's value was written there and not carried along, so 1 comes back and not
    // 5.
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, ABatchWritesItsChangesTogetherAtItsEnd) {
    Prefs::SetInt("seeds", 60);
    {
        Prefs::Batch outer;
        Prefs::SetInt("seeds", 0);
        {
            Prefs::Batch inner;
            Prefs::SetInt("STAT20", 1);
        }
        // Until the outermost batch ends, the file holds neither change: a crash here
        // loses the purchase whole.
        EXPECT_EQ(ReadRaw("prefs.json"), R"({"seeds":60})");
        EXPECT_EQ(Prefs::GetInt("seeds"), 0) << "reads see the change at once";
    }
    EXPECT_EQ(ReadRaw("prefs.json"), R"({"seeds":0,"STAT20":1})");
    Prefs::SetInt("seeds", 5);  // outside a batch, every change writes again
    EXPECT_EQ(ReadRaw("prefs.json"), R"({"seeds":5,"STAT20":1})");
}

}  // namespace
