#pragma once
// Whole-word number parsing for the command line and the console: the whole text must be
// the number, in range; nothing is read past a bad character.
#include <string>

namespace app {

bool ParseInt(const std::string& s, long long& out);
bool ParseFloat(const std::string& s, double& out);  // finite values only

}  // namespace app
