#pragma once
// Feeds SDL's events into eng::Input: touches (mapped to canvas reference pixels, scaled
// as eng::Canvas scales the reference canvas into the window), keys by SDL key
// name, the game controller (SdlGamepad), the mouse's place, and focus. On a desktop the mouse's
// presses arrive as touches too (SDL makes them), each exactly once; the mouse's own position and
// left button are kept for the desktop controls.
#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "app/platform/SdlGamepad.h"
#include "engine/core/Math.h"

namespace app {

class SdlWindow;

// True for a key name that SDL reports (what eng::Input receives): a key's name ("Space",
// "Left Shift", "Up") or one printable character. Needs no SDL start-up.
bool IsKeyName(const std::string& name);

class SdlEvents {
  public:
    // Makes mouse presses arrive as touches and keeps touches from arriving again as mouse
    // presses. Call before SDL starts video (SdlWindow::Open does).
    static void ConfigureHints();

    // Without a window, positions are taken to be canvas pixels already (1280 x 720).
    explicit SdlEvents(SdlWindow* window = nullptr) : window_(window) {}

    // The next lift of SDL finger `finger` is the system taking the touch, not a release.
    // SDL2 reports no cancel of its own on the desktop; the page tells which of the lifts
    // SDL makes of a browser's touchcancel are cancels (the finger is the touch's identifier).
    static void MarkCancelled(SDL_FingerID finger);

    // Handles every waiting event.
    void Pump();
    void Handle(const SDL_Event& e);

    bool quitRequested() const { return quit_; }
    // Whether a person pressed a key, a button or the screen since the last call.
    bool TakePersonActed();
    eng::Vec2 mousePosition() const { return mouse_; }  // canvas reference pixels
    bool mouseLeftDown() const { return mouseLeft_; }
    const SdlGamepad& gamepad() const { return gamepad_; }

  private:
    using FingerKey = std::pair<SDL_TouchID, SDL_FingerID>;
    eng::Vec2 WindowSize() const;
    eng::Vec2 ToCanvas(eng::Vec2 windowPoint) const;
    void HandleFinger(const SDL_TouchFingerEvent& f, Uint32 type);
    int TouchIdFor(FingerKey key, bool begin);

    SdlWindow* window_;
    SdlGamepad gamepad_;
    std::vector<std::pair<FingerKey, int>> fingers_;  // touches in progress and their ids
    static inline std::vector<SDL_FingerID> cancelled_;
    eng::Vec2 mouse_;
    bool mouseLeft_ = false;
    bool quit_ = false;
    bool personActed_ = false;
};

}  // namespace app
