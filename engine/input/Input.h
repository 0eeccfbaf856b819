#pragma once
// Input state for the frame: touches (fingers, or mouse presses on desktop), held keys,
// the game controller, the mouse's place, and focus changes. The platform backend (or the
// console) feeds it before each frame; the UI event system and the game read it.
//
// The controller is one pad by SDL's names ("a", "b", "dpup", "start", ...; axes "leftx",
// "lefty", "rightx", "righty", "lefttrigger", "righttrigger"), with axes in -1..1 (y down,
// as SDL gives them; triggers 0..1). Unplugging it lets go of everything it held.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Cancelled: the system took the touch (a notification shade, a call, an edge gesture).
// Whatever it held lets go, as on Ended, but acts on nothing: no click, no attack.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One touch event. `position` is in canvas reference pixels (1280x720, origin top left)
// once the backend has mapped it; `screen` is in window pixels.
struct TouchEvent {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    bool mouse = false;  // a mouse button held down, not a finger
};

// One thing the backend fed in, as a recorder sees it.
struct FedInput {
    enum class Kind { Touch, Key, Focus, PadConnected, PadButton, PadAxis, MousePosition };
    Kind kind = Kind::Touch;
    TouchEvent touch;   // Touch; MousePosition: its position
    std::string key;    // Key, PadButton, PadAxis: the SDL name as given
    bool down = false;  // Key, PadButton: pressed; Focus: focused; PadConnected: plugged in
    float value = 0;    // PadAxis
};

class Input {
  public:
    // Backend side.
    static void FeedTouch(const TouchEvent& e);  // queued for the next frame
    static void SetKey(std::string_view sdlKeyName, bool down);
    static void FeedFocus(bool focused);
    static void SetPadConnected(bool connected);
    static void SetPadButton(std::string_view name, bool down);
    static void SetPadAxis(std::string_view name, float value);
    static bool padPluggedIn() { return padConnectedQueued_; }  // as fed, before the frame
    static void FeedMousePosition(Vec2 canvasPoint);            // the pointer moved, pressed or not
    static void BeginFrame();  // moves queued touches into this frame's list
    // Hears everything the backend feeds (a replay recorder); empty: none.
    static void SetListener(std::function<void(const FedInput&)> listener);

    // Game side.
    static const std::vector<TouchEvent>& touches() {
        return frameTouches_;
    }                                                     // this frame's events
    static bool GetKey(std::string_view sdlKeyName);      // held now
    static bool GetKeyDown(std::string_view sdlKeyName);  // went down this frame
    static bool hasFocus() { return focused_; }
    static bool focusChangedThisFrame() { return focusChanged_; }
    static bool padConnected() { return padConnected_; }
    static bool padConnectionChangedThisFrame() { return padChanged_; }
    static bool GetPadButton(std::string_view name);      // held now
    static bool GetPadButtonDown(std::string_view name);  // went down this frame
    static float GetPadAxis(std::string_view name);       // 0 when unplugged
    static bool padUsedThisFrame() { return padUsed_; }   // any button went down or axis moved
    static Vec2 mousePosition() { return mouse_; }
    static bool mouseMovedThisFrame() { return mouseMoved_; }

    static void Reset();

  private:
    static inline std::function<void(const FedInput&)> listener_;
    static inline std::vector<TouchEvent> queued_;
    static inline std::vector<TouchEvent> frameTouches_;
    static inline std::vector<std::string> held_;
    static inline std::vector<std::string> pressedQueued_;
    static inline std::vector<std::string> pressedFrame_;
    static inline bool focused_ = true;
    static inline bool focusQueued_ = true;
    static inline bool focusChanged_ = false;
    struct Axis {
        std::string name;
        float value;
    };
    static inline bool padConnected_ = false;
    static inline bool padConnectedQueued_ = false;
    static inline bool padChanged_ = false;
    static inline bool padUsed_ = false;
    static inline bool padUsedQueued_ = false;
    static inline std::vector<std::string> padHeld_;
    static inline std::vector<std::string> padPressedQueued_;
    static inline std::vector<std::string> padPressedFrame_;
    static inline std::vector<Axis> padAxes_;
    static inline Vec2 mouse_;
    static inline Vec2 mouseQueued_;
    static inline bool mouseMoved_ = false;
    static inline bool mouseMovedQueued_ = false;
};

}  // namespace eng
