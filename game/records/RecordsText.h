#pragma once
// How the records read on screen: play times as "1:02:03" or "5:07", and what ended a run
// in the player's words ("THE RIM", "SPIKE TRAP", "BULLET").
#include <string>

namespace records {

std::string FormatDuration(double seconds);  // "-" for none (negative)
// The words for a cause as the game names it ("monster 3", "bullet of boss 2", "rim").
std::string CauseWords(const std::string& cause);
// The monster kind (0-19) or boss code a cause names last ("bullet of monster 5": 5),
// or -1; `boss` says which of the two.
int CauseThrower(const std::string& cause, bool& boss);

}  // namespace records
