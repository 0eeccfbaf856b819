#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace eng {

std::shared_ptr<const std::vector<float>> AudioClip::Pcm() const {
    // A plain clip's samples live as long as the clip, which every voice holds.
    if (!make) return {std::shared_ptr<void>(), &samples};
    if (auto pcm = made.lock()) return pcm;
    auto pcm = std::make_shared<std::vector<float>>(make());
    if (static_cast<int64_t>(pcm->size()) != madeLength) {
        Debug::LogError("sound \"" + name + "\" was made at another length than declared");
        pcm->resize(static_cast<size_t>(madeLength));
    }
    made = pcm;
    return pcm;
}

}  // namespace eng
