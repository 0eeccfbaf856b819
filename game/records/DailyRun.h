#pragma once
// The day's run: every player meets the same run on the same day (UTC). Its seed comes from
// the date; it starts with the base stats and cannot be saved; the normal saved game is
// left as it is. The lobby's DAILY button begins one; any scene but the play scene ends it.
//
//     daily::SetToday("2027-01-04");   // --date: the day the game believes it is
//     daily::Begin();                  // then load the play scene
//     if (daily::Active()) ...         // no lobby stats, no save
#include <functional>
#include <string>
#include <string_view>

namespace daily {

// A real calendar date written YYYY-MM-DD (years 1970 to 9999).
bool IsDate(std::string_view text);
// Days since 1970-01-01 of a date that IsDate accepts.
long DayNumber(std::string_view date);

// The day the game believes it is: the one set, else the clock's UTC date.
std::string Today();
void SetToday(std::string date);  // empty: the clock's again

// The seed of a date's run: the same for everyone, different from day to day.
unsigned long long SeedOf(std::string_view date);

bool Active();
const std::string& Date();  // of the run going on
unsigned long long Seed();  // of the run going on
void Begin();               // today's run
void BeginOn(std::string date);
void End();

// Told when a daily run begins (the recorder of its replay).
void SetBeginListener(std::function<void()> listener);
// Puts the game's own program-wide values back when the day's run starts (the game's
// rounds know them); the clocks, the draws and the objects' numbers are seen to here.
void SetFreshStartHook(std::function<void()> hook);

}  // namespace daily
