#include "app/autoplay/AutoplayReport.h"

#include <fstream>
#include <string>

namespace autoplay {

nlohmann::ordered_json Report::ToJson() const {
    nlohmann::ordered_json hitList = nlohmann::ordered_json::array();
    for (const Hit& h : hits)
        hitList.push_back(
            {{"round", h.round}, {"frame", h.frame}, {"lost", h.lost}, {"cause", h.cause}});
    return {{"roundsReached", roundsReached},
            {"ending", ending},
            {"deaths", deaths},
            {"continues", continues},
            {"hits", hitList},
            {"seedsEarned", seedsAtStart < 0 ? 0 : seedsAtEnd - seedsAtStart},
            {"frames", frames},
            {"longestFrameMs", longestFrameMs},
            {"residentKbAtStart", residentKbAtStart},
            {"residentKbAtEnd", residentKbAtEnd},
            {"residentKbByRound", residentKbByRound}};
}

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

}  // namespace autoplay
