#pragma once
// The music tracks: seamless loops with a melody, bass, chords and drums.
#include "content/sound/Synth.h"

namespace synth {

inline constexpr int kTrackCount = 4;

// Track 0 the round music, 1 the boss music, 2 a calm loop, 3 the intro and game-over music.
Buffer MakeTrack(int index);
// MakeTrack(index).size(), without making it.
int TrackLength(int index);

}  // namespace synth
