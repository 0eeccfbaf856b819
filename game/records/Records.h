#pragma once
// The player's records, kept in "records.json" in the data folder under the same rules as
// the preferences: read on first use; every change hands the whole book to a background
// writer, which replaces the file atomically (a killed game loses at most the write in
// flight); a damaged file is kept aside as a .bad copy and the player told, keeping what
// could be read; a file that is there but cannot be read is never written over.
//
//     records::Records::MonsterDefeated(kind);   // as it happens, from the game's own paths
//     records::Records::Book().bestRound;        // the records panel, the console
#include <string>
#include <string_view>

#include "game/records/RecordsBook.h"

namespace records {

struct Records {
    static const RecordsBook& Book();

    static void RunStarted();  // a new run (a continued one is the same run)
    static void RunContinued();
    static void RoundReached(int round);
    static void MonsterDefeated(int kind);
    static void BossDefeated(int code);
    static void Died(const std::string& cause);
    static void Cleared();
    static void SeedsEarned(int amount);
    // Time under play (game time); kept with the next change that is written.
    static void AddPlayTime(double seconds);
    // The play time of the run going on, when it was played from its first round here.
    static double RunSeconds();
    static bool RunTimeKnown();

    static void DailyStarted(const std::string& date);
    // The attempt of `date` ended at `round` after `seconds` of play.
    static void DailyEnded(const std::string& date, int round, double seconds);

    // Hands over the play time not yet written; waits until the book is on disk.
    static void Flush();
    static void Reload();  // forgets what was read (a restart, for tests)
    static std::string FilePath();
};

}  // namespace records
