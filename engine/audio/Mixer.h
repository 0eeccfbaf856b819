#pragma once
// Our mixer: one voice per playing AudioSource, summed into the device's 48000 Hz stereo
// float stream. The audio device's callback calls Mix on the audio thread; everything
// else is called on the frame loop's thread. The voices are guarded by one mutex. A
// voice is heard at its source's volume times its channel's times the master volume.
#include <memory>

#include "engine/audio/AudioChannel.h"

namespace eng {

class AudioSource;
struct AudioClip;

class Mixer {
  public:
    static constexpr int kSampleRate = 48000;

    // Audio thread: fills `frames` stereo frames (left, right, ...). Never allocates.
    static void Mix(float* interleavedStereo, int frames);

    // Whether a device calls Mix. Without one, voices advance with the game's frames.
    static void SetDeviceOpen(bool open);
    static bool deviceOpen();
    // Headless and tests: moves every voice on by `seconds` (nothing while a device is open).
    static void AdvanceWithoutDevice(double seconds);

    static void SetMasterVolume(float volume);  // 0..1
    static float masterVolume();
    static void SetChannelVolume(AudioChannel channel, float volume);  // 0..1
    static float channelVolume(AudioChannel channel);

    // The voice of a source, for AudioSource. A source has at most one: starting it again
    // cuts the old one off.
    static void StartVoice(const AudioSource* source, std::shared_ptr<const AudioClip> clip,
                           float volume, bool loop, AudioChannel channel = AudioChannel::Effects);
    static void StopVoice(const AudioSource* source);
    static void SetVoiceVolume(const AudioSource* source, float volume);
    static void SetVoiceLoop(const AudioSource* source, bool loop);
    static bool IsVoicePlaying(const AudioSource* source);
    static double VoiceTime(const AudioSource* source);  // seconds into the clip; 0 if none
    static int playingVoices();
    static int playingVoices(AudioChannel channel);
};

}  // namespace eng
