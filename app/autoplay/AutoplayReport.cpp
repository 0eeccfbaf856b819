/*
 * Gathers what a run reports and turns it into JSON whose keys keep the order written here. Hits
 * are stored small, with their cause as an index, and get its text back only in ToJson.
 */
#include "app/autoplay/AutoplayReport.h"

#include <fstream>
#include <string>

namespace autoplay {

void Report::AddHit(int round, long long frame, int lost, const std::string& cause) {
    // Finds the cause or adds it at the end: "rim", "monster 3", "rim" get the indexes 0, 1 and 0.
    // Indexes stay valid because names are only appended.
    size_t index = 0;
    while (index < causes.size() && causes[index] != cause) ++index;
    if (index == causes.size()) causes.push_back(cause);
    // 32 bits hold over 400 days of frames at 60 a second.
    hits.push_back({static_cast<int32_t>(frame), static_cast<int16_t>(round),
                    static_cast<int16_t>(lost), static_cast<uint16_t>(index)});
}

nlohmann::ordered_json Report::ToJson() const {
    nlohmann::ordered_json hitList = nlohmann::ordered_json::array();
    for (const Hit& h : hits)
        hitList.push_back(
            {{"round", h.round}, {"frame", h.frame}, {"lost", h.lost}, {"cause", CauseOf(h)}});
    nlohmann::ordered_json deathList = nlohmann::ordered_json::array();
    for (const Death& d : deaths)
        deathList.push_back({{"round", d.round}, {"frame", d.frame}, {"cause", d.cause}});
    // A seedsAtStart below zero means it was never noted, and counts as nothing earned; otherwise
    // 120 at the start and 150 at the end give 30.
    return {{"roundsReached", roundsReached},
            {"ending", ending},
            {"deaths", deathList},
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
        // The label is six characters long; stol skips the blanks after it and stops before the
        // unit.
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

}  // namespace autoplay
