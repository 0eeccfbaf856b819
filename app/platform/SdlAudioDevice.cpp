/*
 * Opens SDL audio output for the mixer, first with the usual driver and then with the dummy one,
 * and tells the mixer the outcome. The SDL subsystem is tracked apart from the device, so each
 * successful start is matched by one quit.
 */
#include "app/platform/SdlAudioDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"

namespace app {

namespace {
bool toldSilent = false;
eng::ResetHook hook([] { toldSilent = false; });

// Mix counts stereo frames, not bytes: at 8 bytes a frame, a buffer of 8192 bytes asks for 1024.
void Fill(void*, Uint8* stream, int bytes) {
    eng::Mixer::Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}
}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

bool SdlAudioDevice::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audioStarted_ = true;
    SDL_AudioSpec want{};
    want.freq = eng::Mixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Fill;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts should the card want another format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ != 0) return true;
    // SDL picks its driver when the subsystem starts, so it must be shut down for a second try to
    // pick another.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
    return false;
}

bool SdlAudioDevice::Open() {
    Close();
    bool opened = TryOpen();
    if (!opened) {
        // Over SDL_AUDIODRIVER too: that is what named the driver that just failed.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        opened = TryOpen();
        // Without the reset, a later Open would go straight to the dummy driver.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!toldSilent) eng::Debug::Log("audio: no sound device, running silent");
        toldSilent = true;
    }
    // SDL opens a device paused; Fill is not called until this.
    if (opened) SDL_PauseAudioDevice(device_, 0);
    eng::Mixer::SetDeviceOpen(opened);
    return opened;
}

void SdlAudioDevice::Close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        eng::Mixer::SetDeviceOpen(false);
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
}

}  // namespace app
