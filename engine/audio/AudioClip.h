#pragma once
// A sound: mono 16-bit samples at the mixer's rate (half the memory of floats, and past
// what a listener hears: a step is 96 dB below full scale), made by content/sound and
// shared as std::shared_ptr<const AudioClip> by every source that plays it. A long clip
// (music) can instead be made on demand: only where a device plays it, and held only
// while it plays.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

using Pcm16 = std::vector<int16_t>;

// -1..1 to 16-bit samples, rounded to the nearest step (full scale is 32767); louder
// samples are held at full scale.
Pcm16 ToPcm16(const std::vector<float>& samples);

struct AudioClip {
    static constexpr int kSampleRate = 48000;
    static constexpr float kFullScale = 32767;

    std::string name;
    Pcm16 samples;  // empty for a clip made on demand

    // A clip made on demand: how many samples `make` gives.
    int64_t madeLength = 0;
    std::function<Pcm16()> make = nullptr;

    int64_t sampleCount() const { return make ? madeLength : static_cast<int64_t>(samples.size()); }
    float length() const { return static_cast<float>(sampleCount()) / kSampleRate; }

    // The samples to play, made now for a clip made on demand and shared by the voices
    // that play it: freed when the last of them lets go. The frame loop's thread only.
    std::shared_ptr<const Pcm16> Pcm() const;

    mutable std::weak_ptr<const Pcm16> made = {};  // Pcm's cache
};

}  // namespace eng
