#pragma once
// Input state for the frame: touches (fingers, or mouse presses on desktop), held keys,
// and focus changes. The platform backend (or the console) feeds it before each frame;
// the UI event system and the game read it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Ended };

// One touch event. `position` is in canvas reference pixels (1280x720, origin top left)
// once the backend has mapped it; `screen` is in window pixels.
struct TouchEvent {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    bool mouse = false;  // a mouse button held down, not a finger
};

class Input {
  public:
    // Backend side.
    static void FeedTouch(const TouchEvent& e);  // queued for the next frame
    static void SetKey(std::string_view sdlKeyName, bool down);
    static void FeedFocus(bool focused);
    static void BeginFrame();  // moves queued touches into this frame's list

    // Game side.
    static const std::vector<TouchEvent>& touches() {
        return frameTouches_;
    }                                                     // this frame's events
    static bool GetKey(std::string_view sdlKeyName);      // held now
    static bool GetKeyDown(std::string_view sdlKeyName);  // went down this frame
    static bool hasFocus() { return focused_; }
    static bool focusChangedThisFrame() { return focusChanged_; }

    static void Reset();

  private:
    static inline std::vector<TouchEvent> queued_;
    static inline std::vector<TouchEvent> frameTouches_;
    static inline std::vector<std::string> held_;
    static inline std::vector<std::string> pressedQueued_;
    static inline std::vector<std::string> pressedFrame_;
    static inline bool focused_ = true;
    static inline bool focusQueued_ = true;
    static inline bool focusChanged_ = false;
};

}  // namespace eng
