#include "engine/audio/AudioLog.h"

#include <utility>

#include "engine/core/LatestRecord.h"
#include "engine/core/ProgramState.h"

namespace eng {

namespace {

// A windowed game that nobody reads keeps only the latest plays.
LatestRecord<AudioPlay, 4096> plays;

ResetHook hook([] { plays.Clear(); });

}  // namespace

void AudioLog::Record(AudioPlay play) {
    plays.Add(std::move(play));
}

std::vector<AudioPlay> AudioLog::Take() {
    return plays.Take();
}

}  // namespace eng
