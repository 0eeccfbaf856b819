#pragma once
// What was played, in order, for tests and the console: every AudioSource::Play.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct AudioPlay {
    std::string clip;
    std::string source;  // name of the source's object
    int64_t frame;
};

class AudioLog {
  public:
    static void Record(AudioPlay play);
    // What was played since the last Take, oldest first; clears the record.
    static std::vector<AudioPlay> Take();
};

}  // namespace eng
