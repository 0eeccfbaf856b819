#pragma once
// What the player has done over every run: the figures of the records panel, and the
// best of each day's daily run. Plain data, with its file form ("records.json"):
//
//   {"runsStarted":4,"bestRound":23,"clears":0,"fastestClear":-1,
//    "monsters":[12,3,...],"bosses":[1,0,...],"deaths":{"rim":2,"monster 3":1},
//    "seedsEarned":140,"secondsPlayed":1802.5,
//    "days":{"2027-01-04":{"attempts":2,"best":7,"seconds":312.4}}}
//
// Reading takes every field it can understand and says whether anything was not (a
// field of the wrong type or out of range, an unknown key): such a file is damaged, and
// the caller keeps its bytes aside before it is written over.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace records {

inline constexpr int kMonsterKinds = 20;
inline constexpr int kBossCodes = 10;  // boss codes 0 to 9 (not every one is used)
// How many days the book remembers (their replays are kept as long).
inline constexpr int kDaysKept = 30;

struct DayRecord {
    int attempts = 0;
    int best = 0;         // the best round reached
    double seconds = -1;  // the play time of the attempt that reached it; -1: none yet
};

struct RecordsBook {
    int runsStarted = 0;
    int bestRound = 0;
    int clears = 0;
    double fastestClear = -1;  // seconds of play of the quickest run of all 100 rounds
    std::array<int, kMonsterKinds> monsters{};
    std::array<int, kBossCodes> bosses{};
    std::map<std::string, int> deaths;  // by what dealt the last hit, as the game names it
    int seedsEarned = 0;
    double secondsPlayed = 0;
    std::map<std::string, DayRecord> days;  // "YYYY-MM-DD" -> that day's daily runs

    nlohmann::ordered_json ToJson() const;
    // Drops the oldest days past kDaysKept.
    void ForgetOldDays();
};

struct ReadBook {
    RecordsBook book;
    bool damaged = false;  // something in the text could not be understood
};
ReadBook ParseRecords(std::string_view text);

}  // namespace records
