/*
 * Plays a clip through a voice that the Mixer keeps under this component's address. Play hands
 * over the stored settings; later volume and loop changes also go straight to a running voice.
 * Disabling, a change of clip or destruction ends it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioLog.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

AudioSource::~AudioSource() {
    Mixer::StopVoice(this);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the clip it already has returns early, so playback is not cut off.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Mixer::SetVoiceVolume(this, volume_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    Mixer::SetVoiceLoop(this, loop);
}

void AudioSource::Play() {
    if (!clip_) {
        Debug::LogWarning("AudioSource on '" + gameObject()->name + "': nothing to play");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource on '" + gameObject()->name +
                          "': cannot play while disabled");
        return;
    }
    // The channel is read only here, so changing it mid-play takes effect at the next Play.
    Mixer::StartVoice(this, clip_, volume_, loop_, channel);
    AudioLog::Record({clip_->name, gameObject()->name, Time::frameCount});
}

void AudioSource::Stop() {
    Mixer::StopVoice(this);
}

bool AudioSource::isPlaying() const {
    return Mixer::IsVoicePlaying(this);
}

float AudioSource::time() const {
    return static_cast<float>(Mixer::VoiceTime(this));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace eng
