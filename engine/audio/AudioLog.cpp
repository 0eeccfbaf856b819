#include "engine/audio/AudioLog.h"

#include <deque>

#include "engine/core/ProgramState.h"

namespace eng {

namespace {

// A windowed game that nobody reads keeps only the latest plays.
constexpr size_t kKept = 4096;

std::deque<AudioPlay> plays;

ResetHook hook([] { plays.clear(); });

}  // namespace

void AudioLog::Record(AudioPlay play) {
    if (plays.size() == kKept) plays.pop_front();
    plays.push_back(std::move(play));
}

std::vector<AudioPlay> AudioLog::Take() {
    std::vector<AudioPlay> out(std::make_move_iterator(plays.begin()),
                               std::make_move_iterator(plays.end()));
    plays.clear();
    return out;
}

}  // namespace eng
