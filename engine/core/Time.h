#pragma once
// Frame timing, read by every component. The frame loop owns the writes.
#include <cstdint>

namespace eng {

struct Time {
    static inline float deltaTime = 0;          // scaled duration of this frame
    static inline float unscaledDeltaTime = 0;  // real duration of this frame
    static inline double realDeltaTime = 0;     // the same unrounded, as the frame was stepped
    static inline float timeScale = 1;
    static inline double time = 0;      // scaled seconds since start
    static inline double realtime = 0;  // unscaled seconds since start
    static inline int64_t frameCount = 0;
    static inline int targetFrameRate = 60;  // requested by the game; backends honour it

    // The clocks as at the program's start; the time scale and the frame rate stay.
    static void RestartClocks() {
        time = realtime = 0;
        frameCount = 0;
    }

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        realDeltaTime = 0;
        timeScale = 1;
        time = realtime = 0;
        frameCount = 0;
        targetFrameRate = 60;
    }
};

}  // namespace eng
