#pragma once
// A sound: mono float samples at the mixer's rate, made by content/sound and shared as
// std::shared_ptr<const AudioClip> by every source that plays it. A long clip (music) can
// instead be made on demand: only where a device plays it, and held only while it plays.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
    static constexpr int kSampleRate = 48000;

    std::string name;
    std::vector<float> samples;  // -1..1; empty for a clip made on demand

    // A clip made on demand: how many samples `make` gives.
    int64_t madeLength = 0;
    std::function<std::vector<float>()> make = nullptr;

    int64_t sampleCount() const { return make ? madeLength : static_cast<int64_t>(samples.size()); }
    float length() const { return static_cast<float>(sampleCount()) / kSampleRate; }

    // The samples to play, made now for a clip made on demand and shared by the voices
    // that play it: freed when the last of them lets go. The frame loop's thread only.
    std::shared_ptr<const std::vector<float>> Pcm() const;

    mutable std::weak_ptr<const std::vector<float>> made = {};  // Pcm's cache
};

}  // namespace eng
