// The music loops are made with as little held at once as can be, and must still sound as
// they always have: every track is pinned sample for sample (a change meant to alter the
// music updates the pins and says so).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "content/sound/Music.h"
#include "content/sound/Sequencer.h"

namespace {

uint64_t Fnv1a(const std::vector<float>& samples) {
    uint64_t hash = 1469598103934665603ull;
    for (float s : samples) {
        uint32_t bits;
        std::memcpy(&bits, &s, sizeof bits);
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= (bits >> (8 * byte)) & 0xFFu;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

TEST(MusicLoops, EachTrackIsTheSameSampleForSample) {
    const uint64_t pinned[synth::kTrackCount] = {0x32a6ce83e8cdf349ull, 0x42e62d6cd186e8a1ull,
                                                 0x977e83292869f794ull, 0x5ce1f645e1308d09ull};
    for (int track = 0; track < synth::kTrackCount; ++track) {
        SCOPED_TRACE(track);
        EXPECT_EQ(Fnv1a(synth::MakeTrack(track)), pinned[track]);
    }
}

// A tune over an accompaniment that does not divide it: the loop grows to whole
// accompaniments and the tune goes on from its start, at its gain.
TEST(MusicLoops, ATuneOverItsAccompanimentFillsWholeRepeats) {
    synth::Sequencer below(120, 1), tune(120, 1);
    below.buffer() = {1, 2, 3};
    tune.buffer() = {10, 20, 30, 40, 50, 60, 70};
    tune.Over(below, 0.5f);
    EXPECT_EQ(tune.buffer(), (std::vector<float>{6, 12, 18, 21, 27, 33, 36, 7, 13}));
}

}  // namespace
