#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoftClip.h"
#include "engine/core/ProgramState.h"

namespace eng {

namespace {

struct Voice {
    const AudioSource* source = nullptr;  // null: a free slot
    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<const Pcm16> pcm;  // what the device plays; none without one
    int64_t position = 0;              // in samples
    float volume = 1;
    bool loop = false;
    bool playing = false;  // cleared by whoever reaches a one-shot's end
    AudioChannel channel = AudioChannel::Effects;
};

struct MixerState {
    std::mutex mutex;
    // Slots are reused, so that a steady game never grows this; the audio thread only
    // walks it. Clips are released on the frame loop's thread, when a slot is freed.
    std::vector<Voice> voices;
    float master = 1;
    float channels[kAudioChannels] = {1, 1};
    bool deviceOpen = false;
};

// Never destroyed: sources removed at program exit still stop their voices here.
MixerState& State() {
    static MixerState* state = [] {
        auto* s = new MixerState;
        s->voices.reserve(32);
        return s;
    }();
    return *state;
}

// The device is the platform's, not the game's: a program reset keeps it as it is.
ResetHook hook([] {
    MixerState& s = State();
    std::lock_guard lock(s.mutex);
    s.voices.clear();
    s.master = 1;
    for (float& c : s.channels) c = 1;
});

Voice* Find(MixerState& s, const AudioSource* source) {
    for (Voice& v : s.voices)
        if (v.source == source) return &v;
    return nullptr;
}

// Moves a voice on by n samples; a one-shot that reaches its end stops.
void Advance(Voice& v, int64_t n) {
    int64_t length = v.clip->sampleCount();
    v.position += n;
    if (v.position < length) return;
    if (v.loop) {
        v.position %= length;
    } else {
        v.position = length;
        v.playing = false;
    }
}

}  // namespace

void Mixer::Mix(float* out, int frames) {
    MixerState& s = State();
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard lock(s.mutex);
    for (Voice& v : s.voices) {
        if (!v.playing || !v.pcm) continue;
        const Pcm16& samples = *v.pcm;
        int64_t length = static_cast<int64_t>(samples.size());
        float gain =
            v.volume * s.master * s.channels[static_cast<int>(v.channel)] / AudioClip::kFullScale;
        for (int i = 0; i < frames && v.playing;) {
            int64_t run = std::min<int64_t>(frames - i, length - v.position);
            const int16_t* src = samples.data() + v.position;
            for (int64_t k = 0; k < run; ++k, ++i) {
                float x = src[k] * gain;
                out[2 * i] += x;
                out[2 * i + 1] += x;
            }
            Advance(v, run);
        }
    }
    for (int i = 0; i < 2 * frames; ++i) out[i] = SoftClip(out[i]);
}

void Mixer::SetDeviceOpen(bool open) {
    MixerState& s = State();
    std::lock_guard lock(s.mutex);
    s.deviceOpen = open;
}

bool Mixer::deviceOpen() {
    MixerState& s = State();
    std::lock_guard lock(s.mutex);
    return s.deviceOpen;
}

void Mixer::AdvanceWithoutDevice(double seconds) {
    MixerState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.deviceOpen || seconds <= 0) return;
    auto n = static_cast<int64_t>(std::llround(seconds * kSampleRate));
    for (Voice& v : s.voices)
        if (v.playing) Advance(v, n);
}

void Mixer::SetMasterVolume(float volume) {
    MixerState& s = State();
    std::lock_guard lock(s.mutex);
    s.master = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::masterVolume() {
    MixerState& s = State();
    std::lock_guard lock(s.mutex);
    return s.master;
}

void Mixer::SetChannelVolume(AudioChannel channel, float volume) {
    MixerState& s = State();
    std::lock_guard lock(s.mutex);
    s.channels[static_cast<int>(channel)] = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::channelVolume(AudioChannel channel) {
    MixerState& s = State();
    std::lock_guard lock(s.mutex);
    return s.channels[static_cast<int>(channel)];
}

void Mixer::StartVoice(const AudioSource* source, std::shared_ptr<const AudioClip> clip,
                       float volume, bool loop, AudioChannel channel) {
    bool audible = clip && clip->sampleCount() > 0;
    // A clip made on demand is made only where a device will play it, and before taking
    // the lock: making music takes a while, and the audio thread must not wait for it.
    std::shared_ptr<const Pcm16> pcm =
        audible && (!clip->make || deviceOpen()) ? clip->Pcm() : nullptr;
    MixerState& s = State();
    std::lock_guard lock(s.mutex);
    Voice* v = Find(s, source);
    if (!v) v = Find(s, nullptr);
    if (!v) {
        // The audio thread waits on the lock meanwhile, so growing here is safe.
        s.voices.emplace_back();
        v = &s.voices.back();
    }
    *v = {source, std::move(clip), std::move(pcm), 0, std::clamp(volume, 0.0f, 1.0f),
          loop,   audible,         channel};
}

void Mixer::StopVoice(const AudioSource* source) {
    MixerState& s = State();
    std::lock_guard lock(s.mutex);
    if (Voice* v = Find(s, source)) *v = {};
}

void Mixer::SetVoiceVolume(const AudioSource* source, float volume) {
    MixerState& s = State();
    std::lock_guard lock(s.mutex);
    if (Voice* v = Find(s, source)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::SetVoiceLoop(const AudioSource* source, bool loop) {
    MixerState& s = State();
    std::lock_guard lock(s.mutex);
    if (Voice* v = Find(s, source)) v->loop = loop;
}

bool Mixer::IsVoicePlaying(const AudioSource* source) {
    MixerState& s = State();
    std::lock_guard lock(s.mutex);
    Voice* v = Find(s, source);
    return v && v->playing;
}

double Mixer::VoiceTime(const AudioSource* source) {
    MixerState& s = State();
    std::lock_guard lock(s.mutex);
    Voice* v = Find(s, source);
    return v && v->playing ? static_cast<double>(v->position) / kSampleRate : 0.0;
}

int Mixer::playingVoices() {
    MixerState& s = State();
    std::lock_guard lock(s.mutex);
    return static_cast<int>(
        std::count_if(s.voices.begin(), s.voices.end(), [](const Voice& v) { return v.playing; }));
}

int Mixer::playingVoices(AudioChannel channel) {
    MixerState& s = State();
    std::lock_guard lock(s.mutex);
    return static_cast<int>(std::count_if(s.voices.begin(), s.voices.end(), [&](const Voice& v) {
        return v.playing && v.channel == channel;
    }));
}

}  // namespace eng
