#pragma once
// The game controller through SDL's GameController API, fed into eng::Input by SDL's
// button and axis names: one pad at a time (the first plugged in; when it goes, the next),
// hot-plugged (a pad connected mid-game works at once; one pulled out lets go of all it
// held), and its rumble as a haptics output. Debian's SDL carries the mapping database.
#include <SDL.h>

namespace app {

class SdlGamepad {
  public:
    SdlGamepad();
    ~SdlGamepad();
    SdlGamepad(const SdlGamepad&) = delete;
    SdlGamepad& operator=(const SdlGamepad&) = delete;

    // Whether SDL's controller subsystem started (else no pad is ever seen).
    bool started() const { return started_; }
    // Takes the controller events; false for any other event.
    bool Handle(const SDL_Event& e);
    SDL_JoystickID activeId() const { return active_; }

  private:
    void OpenFirst();
    void Open(int deviceIndex);
    void Close();

    bool started_ = false;
    SDL_GameController* pad_ = nullptr;
    SDL_JoystickID active_ = -1;
    int hapticsOutput_ = 0;
};

}  // namespace app
