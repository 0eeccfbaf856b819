/*
 * Keeps at most one controller open and passes its sticks, buttons and connection state to the
 * engine's input, and the engine's rumble back to it. The first pad that opens is the active one;
 * when it is unplugged, the next one found takes over. Controller events of other pads are
 * consumed but change nothing.
 */
#include "app/platform/SdlGamepad.h"

#include <algorithm>

#include "engine/input/Haptics.h"
#include "engine/input/Input.h"

namespace app {

namespace {

// The raw range is lopsided: -32768 / 32767 falls just below -1, so it is clamped.
float AxisValue(Sint16 raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

SdlGamepad::SdlGamepad() {
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) return;
    // The callback holds `this`, so it has to be removed before the object goes. Both motors get
    // the same level: strength 0.5 for 0.5 seconds becomes 32767 for 500 ms.
    hapticsOutput_ = eng::Haptics::AddOutput([this](const eng::Rumble& r) {
        if (!pad_) return;
        const auto level = static_cast<Uint16>(r.strength * 0xFFFF);
        SDL_GameControllerRumble(pad_, level, level, static_cast<Uint32>(r.seconds * 1000));
    });
    OpenFirst();
}

SdlGamepad::~SdlGamepad() {
    if (!started_) return;
    eng::Haptics::RemoveOutput(hapticsOutput_);
    Close();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepad::OpenFirst() {
    // A pad that fails to open leaves pad_ null, so the search goes on to the next.
    for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i)
        if (SDL_IsGameController(i)) Open(i);
}

void SdlGamepad::Open(int deviceIndex) {
    pad_ = SDL_GameControllerOpen(deviceIndex);
    if (!pad_) return;
    // Later events name a pad by its instance id, which stays the same while it is connected; the
    // device index can shift as others come and go.
    active_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
    eng::Input::SetPadConnected(true);
    // A pad plugged in with a stick already tilted: start from where it is.
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
        auto axis = static_cast<SDL_GameControllerAxis>(a);
        if (const char* name = SDL_GameControllerGetStringForAxis(axis))
            eng::Input::SetPadAxis(name, AxisValue(SDL_GameControllerGetAxis(pad_, axis)));
    }
}

void SdlGamepad::Close() {
    if (!pad_) return;
    SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    active_ = -1;
    eng::Input::SetPadConnected(false);
}

bool SdlGamepad::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For this event alone `which` is a device index, as Open expects. SDL also announces
            // pads present at start-up, so the check keeps one already open from being opened
            // again.
            if (!pad_) Open(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (pad_ && e.cdevice.which == active_) {
                Close();
                // Close has cleared pad_, which OpenFirst needs in order to search.
                OpenFirst();
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (pad_ && e.caxis.which == active_)
                if (const char* name = SDL_GameControllerGetStringForAxis(
                        static_cast<SDL_GameControllerAxis>(e.caxis.axis)))
                    eng::Input::SetPadAxis(name, AxisValue(e.caxis.value));
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (pad_ && e.cbutton.which == active_)
                if (const char* name = SDL_GameControllerGetStringForButton(
                        static_cast<SDL_GameControllerButton>(e.cbutton.button)))
                    eng::Input::SetPadButton(name, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        default:
            return false;
    }
}

}  // namespace app
