#pragma once
// Plays one clip at a time on its object: what the game's music and sound effect players
// are. Its voice lives in the Mixer; hiding or removing the object stops it.
#include <memory>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
  public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}
    ~AudioSource() override;

    bool playOnAwake = false;                      // plays each time the source is enabled
    AudioChannel channel = AudioChannel::Effects;  // whose volume it is heard at

    // A new clip stops what is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetVolume(float volume);  // 0..1, heard at once
    float volume() const { return volume_; }
    void SetLoop(bool loop);
    bool loop() const { return loop_; }

    // From the start of the clip, cutting off what this source was playing.
    void Play();
    void Stop();
    bool isPlaying() const;
    float time() const;  // seconds into the clip; 0 when not playing

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
};

}  // namespace eng
