#pragma once
// What an autoplay run did, written as JSON at its end (streamed: a soak's list of hits is
// never held twice): how far it got and how it ended,
// every hit the character took and what dealt it, every death and the hit that caused it,
// seeds, frames and memory.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace autoplay {

// A soak takes ten thousand hits and more: each is kept small, its cause an index into the
// report's names, so that the report weighs little on the memory the soak measures.
struct Hit {
    int32_t frame = 0;
    int16_t round = 0;
    int16_t lost = 0;    // health and shield points
    uint16_t cause = 0;  // index into Report::causes
};

struct Death {
    int round = 0;
    long long frame = 0;
    std::string cause;  // what dealt the last hit before the result screen
};

struct Report {
    int roundsReached = 0;
    std::string ending;         // "cleared", "game over", "rounds reached", "stuck in round N", ...
    std::vector<Death> deaths;  // one for each result screen seen
    int continues = 0;
    std::vector<Hit> hits;
    std::vector<std::string> causes;  // as the game names them: "monster 3", "rim", ...
    int seedsAtStart = -1;
    int seedsAtEnd = 0;
    long long frames = 0;
    double longestFrameMs = 0;
    long residentKbAtStart = 0;
    long residentKbAtEnd = 0;
    std::vector<long> residentKbByRound;  // [n]: when round n began (0 where not reached)
    std::vector<long long> frameByRound;  // the same moments, the run's frame count
    std::vector<long> heapKbByRound;      // the same moments, HeapKb()
    std::vector<long> picturesKbByRound;  // the same moments, PicturesKb()

    void AddHit(int round, long long frame, int lost, const std::string& cause);
    const std::string& CauseOf(const Hit& h) const { return causes[h.cause]; }
    // The report as an indented JSON object and a newline.
    void Write(std::ostream& out) const;
};

// The resident set of this process in KiB (0 where the system does not say).
long ResidentKb();
// What the program's live allocations hold, in KiB, as the allocator counts them (0 where
// it does not say). Under AddressSanitizer the resident set is mostly the sanitizer's own
// (a quarantine of freed blocks, shadow memory, a store of allocation stacks that grows
// with every new call path); this is the game's part of it.
long HeapKb();
// The part of the heap that holds pictures' pixels, in KiB: each drawn once, on first use,
// and kept for the rest of the program.
long PicturesKb();

}  // namespace autoplay
