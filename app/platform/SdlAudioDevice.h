#pragma once
// The sound card: 48000 Hz stereo float, filled by eng::Mixer from SDL's audio thread.
// Where no device opens, the dummy driver takes its place (it plays silently in real
// time), and failing that the game runs silent; either way the log says so once.
#include <SDL.h>

namespace app {

class SdlAudioDevice {
  public:
    SdlAudioDevice() = default;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice();

    // True when a device (real or dummy) calls the mixer; tells eng::Mixer either way.
    bool Open();
    void Close();
    bool isOpen() const { return device_ != 0; }

  private:
    bool TryOpen();
    SDL_AudioDeviceID device_ = 0;
    bool audioStarted_ = false;
};

}  // namespace app
