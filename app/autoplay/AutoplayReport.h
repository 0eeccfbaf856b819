#pragma once
// What an autoplay run did, written as JSON at its end: how far it got and how it ended,
// every hit the character took and what most likely dealt it, seeds, frames and memory.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace autoplay {

struct Hit {
    int round = 0;
    long long frame = 0;
    int lost = 0;       // health and shield points
    std::string cause;  // "monster 3", "boss 2", "edge", "bullet or trap"
};

struct Report {
    int roundsReached = 0;
    std::string ending;  // "cleared", "game over", "rounds reached", "stuck in round N", ...
    int deaths = 0;      // result screens seen
    int continues = 0;
    std::vector<Hit> hits;
    int seedsAtStart = -1;
    int seedsAtEnd = 0;
    long long frames = 0;
    double longestFrameMs = 0;
    long residentKbAtStart = 0;
    long residentKbAtEnd = 0;
    std::vector<long> residentKbByRound;  // [n]: when round n began (0 where not reached)

    nlohmann::ordered_json ToJson() const;
};

// The resident set of this process in KiB (0 where the system does not say).
long ResidentKb();

}  // namespace autoplay
