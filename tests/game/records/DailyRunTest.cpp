// The day's run: which dates are days, the day's seed, and the day the game believes it is.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/records/DailyRun.h"

namespace {

// Checks the plain functions on date text first, then the state that daily keeps between calls:
// the day set with SetToday and the run opened by BeginOn and closed by End. The last test ends
// its run so that none stays active.
TEST(DailyRun, TellsACalendarDate) {
    for (const char* good : {"1970-01-01", "2027-01-04", "2024-02-29", "2000-02-29", "9999-12-31"})
        EXPECT_TRUE(daily::IsDate(good)) << good;
    // 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 has one.
    for (const char* bad :
         {"", "2027-1-04", "2027/01/04", "2027-01-04 ", "2027-00-10", "2027-13-01", "2027-04-31",
          "2023-02-29", "1900-02-29", "1969-12-31", "２０２７-01-04", "2027-01-0x"})
        EXPECT_FALSE(daily::IsDate(bad)) << bad;
}

TEST(DailyRun, CountsDaysFromTheEpoch) {
    EXPECT_EQ(daily::DayNumber("1970-01-01"), 0);
    // Thirty years of 365 days, 7 leap days, then 31 + 29 days: 10950 + 7 + 60 = 11017.
    EXPECT_EQ(daily::DayNumber("2000-03-01"), 11017);
    EXPECT_EQ(daily::DayNumber("2027-01-04") - daily::DayNumber("2026-12-05"), 30);
}

TEST(DailyRun, EveryDayHasASeedOfItsOwn) {
    EXPECT_EQ(daily::SeedOf("2027-01-04"), daily::SeedOf("2027-01-04"));
    std::set<unsigned long long> seeds;
    for (int d = 1; d <= 28; ++d)
        seeds.insert(
            daily::SeedOf("2027-02-" + std::string(d < 10 ? "0" : "") + std::to_string(d)));
    EXPECT_EQ(seeds.size(), 28u);
}

TEST(DailyRun, TheDayIsTheOneSetElseTheClocks) {
    daily::SetToday("2027-01-04");
    EXPECT_EQ(daily::Today(), "2027-01-04");
    daily::SetToday({});
    EXPECT_TRUE(daily::IsDate(daily::Today()));
    daily::BeginOn("2026-07-01");
    EXPECT_TRUE(daily::Active());
    EXPECT_EQ(daily::Date(), "2026-07-01");
    EXPECT_EQ(daily::Seed(), daily::SeedOf("2026-07-01"));
    daily::End();
    EXPECT_FALSE(daily::Active());
}

}  // namespace
