#pragma once
// The game's own words: the intro of a new run and the credits.
#include <string>
#include <vector>

namespace content {

std::vector<std::string> IntroLines();
std::string CreditsText();

}  // namespace content
