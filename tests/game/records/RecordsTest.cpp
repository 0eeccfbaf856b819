// The records: the file's form and what a damaged one keeps, the book across a restart,
// and a file that must not be written over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ContentTest.h"
#include "engine/storage/Files.h"
#include "engine/storage/StorageNotices.h"
#include "game/records/Records.h"
#include "game/records/RecordsBook.h"
#include "game/records/RecordsText.h"

namespace {

using records::ParseRecords;
using records::Records;

// Takes the records from plain data to the disk: a RecordsBook turned into JSON and parsed back,
// the words shown for times and causes, then the static Records store with its file. Parsing gives
// both a book and a damaged flag, so one bad field does not cost the rest. In the store tests
// events change the book in memory, Flush puts it on disk and Reload reads it back, which stands
// for a restart.
TEST(RecordsBook, ReadsWhatItWrites) {
    records::RecordsBook book;
    book.runsStarted = 4;
    book.bestRound = 23;
    book.fastestClear = 3601.5;
    book.monsters[19] = 7;
    book.bosses[9] = 1;
    book.deaths["bullet of monster 5"] = 2;
    book.seedsEarned = 140;
    book.secondsPlayed = 12.25;
    book.days["2027-01-04"] = {2, 7, 312.5};
    const records::ReadBook read = ParseRecords(book.ToJson().dump());
    EXPECT_FALSE(read.damaged);
    EXPECT_EQ(read.book.ToJson(), book.ToJson());
}

// Each text is damaged; what could be understood beside the fault is kept.
TEST(RecordsBook, ADamagedFileKeepsWhatCanBeRead) {
    struct Case {
        const char* text;
        int runsKept;  // runsStarted as read
    };
    // The first two texts hold no object, so nothing can be kept. In the others runsStarted is
    // sound and must survive a neighbour of the wrong type, below zero, with a fraction, or too
    // large for a 32-bit int (3000000000 against 2147483647). The list of zeros is at fault only
    // by its length, and an unknown name counts as damage too.
    const Case cases[] = {
        {"not json", 0},
        {"[1,2]", 0},
        {R"({"runsStarted":3,"clears":"two"})", 3},
        {R"({"runsStarted":3,"clears":-1})", 3},
        {R"({"runsStarted":3,"clears":1.5})", 3},
        {R"({"runsStarted":3,"clears":3000000000})", 3},
        {R"({"runsStarted":3,"monsters":[1,2,"x"]})", 3},
        {R"({"runsStarted":3,"monsters":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})", 3},
        {R"({"runsStarted":3,"secondsPlayed":-2})", 3},
        {R"({"runsStarted":3,"days":{"2027-13-01x":{"best":1}}})", 3},
        {R"({"runsStarted":3,"days":{"2027-01-04":{"best":1,"wins":2}}})", 3},
        {R"({"runsStarted":3,"somethingElse":1})", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const records::ReadBook read = ParseRecords(c.text);
        EXPECT_TRUE(read.damaged);
        EXPECT_EQ(read.book.runsStarted, c.runsKept);
    }
}

// The value decides, not the way it is written: 4.0 and 1e3 are whole and pass as 4 and 1000,
// while the 1.5 in the test above is damage.
TEST(RecordsBook, AWholeNumberWrittenAsAFloatIsACount) {
    const records::ReadBook read = ParseRecords(R"({"runsStarted":4.0,"seedsEarned":1e3})");
    EXPECT_FALSE(read.damaged);
    EXPECT_EQ(read.book.runsStarted, 4);
    EXPECT_EQ(read.book.seedsEarned, 1000);
}

TEST(RecordsBook, KeepsTheLastThirtyDays) {
    records::RecordsBook book;
    for (int d = 1; d <= 31; ++d)
        book.days["2027-01-" + std::string(d < 10 ? "0" : "") + std::to_string(d)] = {1, d, 1};
    // With this day there are 32. The two oldest, 31 December and 1 January, must go, which leaves
    // 2 to 31 January. The days sort as text, so the zero in front of one-digit days is needed for
    // that order.
    book.days["2026-12-31"] = {1, 1, 1};
    const records::ReadBook read = ParseRecords(book.ToJson().dump());
    ASSERT_EQ(read.book.days.size(), 30u);
    EXPECT_EQ(read.book.days.begin()->first, "2027-01-02");
}

TEST(RecordsText, SaysTimesAndCausesInThePlayersWords) {
    EXPECT_EQ(records::FormatDuration(-1), "-");
    // Parts of a second are dropped: 307.4 is 5 * 60 + 7. From an hour on the minutes get two
    // digits: 3723 is 3600 + 2 * 60 + 3, hence 1:02:03.
    EXPECT_EQ(records::FormatDuration(307.4), "5:07");
    EXPECT_EQ(records::FormatDuration(3723), "1:02:03");
    EXPECT_EQ(records::CauseWords("rim"), "THE RIM");
    EXPECT_EQ(records::CauseWords("trap spike"), "SPIKE TRAP");
    EXPECT_EQ(records::CauseWords("bullet of trap gunflower"), "GUNFLOWER TRAP");
    EXPECT_EQ(records::CauseWords("fireball of boss 0"), "FIREBALL");
    bool boss = false;
    // The number returned is the thrower's index, and the flag tells whether it counts among
    // bosses or monsters. Since 0 is a real index, -1 stands for no thrower, as with the rim or a
    // number that is out of range.
    EXPECT_EQ(records::CauseThrower("hole of monster 4", boss), 4);
    EXPECT_FALSE(boss);
    EXPECT_EQ(records::CauseThrower("fireball of boss 0", boss), 0);
    EXPECT_TRUE(boss);
    EXPECT_EQ(records::CauseThrower("rim", boss), -1);
    EXPECT_EQ(records::CauseThrower("monster 123", boss), -1);
}

class RecordsStoreTest : public testing_support::ContentTest {
  protected:
    // Reads the disk and not Records::Book(), so a check sees what was really written. A file that
    // cannot be read gives an empty text.
    static std::string FileText() {
        return eng::Files::ReadAllText(Records::FilePath()).value_or("");
    }
};

TEST_F(RecordsStoreTest, WhatHappenedSurvivesARestart) {
    Records::RunStarted();
    Records::RoundReached(12);
    Records::RoundReached(9);
    Records::MonsterDefeated(3);
    Records::MonsterDefeated(3);
    Records::MonsterDefeated(25);  // no such kind: nothing to count
    Records::BossDefeated(9);
    Records::Died("rim");
    Records::SeedsEarned(15);
    Records::SeedsEarned(-30);  // spending is not earning
    Records::AddPlayTime(2.5);
    Records::DailyStarted("2027-01-04");
    Records::DailyEnded("2027-01-04", 7, 90);
    Records::DailyEnded("2027-01-04", 5, 40);  // a worse attempt leaves the best
    Records::Flush();
    // Drops the book in memory, so every value checked below has come from the file.
    Records::Reload();
    const records::RecordsBook& b = Records::Book();
    EXPECT_EQ(b.runsStarted, 1);
    EXPECT_EQ(b.bestRound, 12);
    EXPECT_EQ(b.monsters[3], 2);
    EXPECT_EQ(b.bosses[9], 1);
    EXPECT_EQ(b.deaths.at("rim"), 1);
    EXPECT_EQ(b.seedsEarned, 15);
    EXPECT_DOUBLE_EQ(b.secondsPlayed, 2.5);
    ASSERT_EQ(b.days.count("2027-01-04"), 1u);
    // DailyEnded ran twice and the count is still 1: attempts are counted when a daily run starts.
    EXPECT_EQ(b.days.at("2027-01-04").attempts, 1);
    // Best and seconds belong to the same attempt. The second one was shorter, 40 seconds, but
    // reached only 5, so the 90 seconds of the better attempt stay.
    EXPECT_EQ(b.days.at("2027-01-04").best, 7);
    EXPECT_DOUBLE_EQ(b.days.at("2027-01-04").seconds, 90);
}

// A game left at the pause panel may be ended there: the time played since the last kill is
// on disk too.
TEST_F(RecordsStoreTest, AFlushWritesThePlayTimeGatheredSinceTheLastChange) {
    Records::RunStarted();
    Records::AddPlayTime(4.5);
    Records::Flush();
    EXPECT_DOUBLE_EQ(ParseRecords(FileText()).book.secondsPlayed, 4.5);
}

TEST_F(RecordsStoreTest, AClearIsTimedOnlyWhenTheWholeRunWasPlayedHere) {
    Records::RunContinued();
    Records::AddPlayTime(100);
    Records::Cleared();
    EXPECT_EQ(Records::Book().clears, 1);
    // -1 means no timed clear yet; the clear itself is counted all the same.
    EXPECT_EQ(Records::Book().fastestClear, -1);
    Records::RunStarted();
    Records::AddPlayTime(500);
    Records::Cleared();
    // 500 and not 600: a new run starts its clock at zero, so the 100 seconds of the continued run
    // are left out.
    EXPECT_DOUBLE_EQ(Records::Book().fastestClear, 500);
}

TEST_F(RecordsStoreTest, ADamagedFileIsKeptAsideAndThePlayerTold) {
    const std::string damaged = R"({"runsStarted":6,"clears":"many"})";
    // The stream does not create folders, so the data directory must exist before the file is
    // written.
    std::filesystem::create_directories(dataDir_);
    std::ofstream(Records::FilePath()) << damaged;
    eng::StorageNotices::Take();
    // This first use of the book loads the file, and the loading raises the notice and puts the
    // copy aside. The notices are therefore emptied just before it.
    EXPECT_EQ(Records::Book().runsStarted, 6);
    const auto notices = eng::StorageNotices::Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], eng::StorageNotice::RecordsDamaged);
    EXPECT_EQ(eng::Files::ReadAllText(Records::FilePath() + ".bad").value_or(""), damaged);
    Records::RunStarted();
    Records::Flush();
    EXPECT_EQ(ParseRecords(FileText()).book.runsStarted, 7);
    // Saving the repaired book replaces the main file only; the copy keeps the damaged text for
    // good.
    EXPECT_EQ(eng::Files::ReadAllText(Records::FilePath() + ".bad").value_or(""), damaged);
}

TEST_F(RecordsStoreTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    // A folder where the file should be: there, but no file to read.
    std::filesystem::create_directories(Records::FilePath());
    eng::StorageNotices::Take();
    Records::RunStarted();
    Records::Flush();
    EXPECT_TRUE(std::filesystem::is_directory(Records::FilePath()));
    const auto notices = eng::StorageNotices::Take();
    // One notice, although both the event and the flush met the unreadable path.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], eng::StorageNotice::RecordsUnreadable);
    EXPECT_EQ(Records::Book().runsStarted, 1);  // the session still counts
}

}  // namespace
