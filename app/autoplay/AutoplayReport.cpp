#include "app/autoplay/AutoplayReport.h"

#include <cstddef>
#include <fstream>
#include <string>

#include "engine/render/Texture.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define RINGOUT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RINGOUT_ASAN 1
#endif
#endif
#if defined(RINGOUT_ASAN)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace autoplay {

void Report::AddHit(int round, long long frame, int lost, const std::string& cause) {
    size_t index = 0;
    while (index < causes.size() && causes[index] != cause) ++index;
    if (index == causes.size()) causes.push_back(cause);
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
            {"residentKbByRound", residentKbByRound},
            {"frameByRound", frameByRound},
            {"heapKbByRound", heapKbByRound},
            {"picturesKbByRound", picturesKbByRound}};
}

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

long PicturesKb() {
    return static_cast<long>(eng::Textures::PixelBytes() / 1024);
}

long HeapKb() {
#if defined(RINGOUT_ASAN)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#elif defined(__GLIBC__)
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
#else
    return 0;
#endif
}

}  // namespace autoplay
