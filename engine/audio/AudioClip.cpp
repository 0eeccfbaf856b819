/*
 * Converts float samples to 16-bit and hands out a clip's samples, remaking an on-demand clip's
 * only once nobody holds them.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

Pcm16 ToPcm16(const std::vector<float>& samples) {
    Pcm16 out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<int16_t>(
            std::lround(std::clamp(samples[i], -1.0f, 1.0f) * AudioClip::kFullScale));
    return out;
}

std::shared_ptr<const Pcm16> AudioClip::Pcm() const {
    // A plain clip's samples live as long as the clip, which every voice holds.
    if (!make) return {std::shared_ptr<void>(), &samples};
    if (auto pcm = made.lock()) return pcm;
    auto pcm = std::make_shared<Pcm16>(make());
    // Mixer::Mix takes its runs from this size but ends voices by madeLength, so a shorter buffer
    // would leave it looping on empty runs.
    if (static_cast<int64_t>(pcm->size()) != madeLength) {
        Debug::LogError("sound \"" + name + "\" was made at another length than declared");
        pcm->resize(static_cast<size_t>(madeLength));
    }
    made = pcm;
    return pcm;
}

}  // namespace eng
