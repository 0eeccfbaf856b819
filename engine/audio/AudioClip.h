#pragma once
// A sound: mono float samples at the mixer's rate, made by content/sound and shared as
// std::shared_ptr<const AudioClip> by every source that plays it.
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
    static constexpr int kSampleRate = 48000;

    std::string name;
    std::vector<float> samples;  // -1..1

    float length() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

}  // namespace eng
