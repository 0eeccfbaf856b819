#pragma once
// Measures how long each frame really took and holds the loop to Time::targetFrameRate.
// Headless, frames are exactly 1/60 s and nothing ever waits.
#include <chrono>

namespace app {

class FramePacer {
  public:
    explicit FramePacer(bool headless) : headless_(headless) {}

    // Call once a frame, before stepping the engine: waits out what is left of the frame,
    // then returns the seconds since the previous call (1/60 for the first and headless).
    double Pace();

  private:
    using Clock = std::chrono::steady_clock;
    bool headless_;
    bool started_ = false;
    Clock::time_point last_;
};

}  // namespace app
