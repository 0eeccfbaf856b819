#pragma once
// Rumble: the game asks for a jolt of some strength and length; every output the platform
// has registered plays it (a game controller's motors, a phone's vibrator, the browser's
// vibration). While disabled (the player's setting) nothing plays. Nothing is kept: tests
// listen through an output of their own.
#include <functional>

namespace eng {

struct Rumble {
    float strength;  // 0..1
    float seconds;
};

class Haptics {
  public:
    using Output = std::function<void(const Rumble&)>;

    // Platform side: each output hears every rumble; the returned id removes it.
    static int AddOutput(Output output);
    static void RemoveOutput(int id);

    // Game side.
    static void Play(float strength, float seconds);
    static void SetEnabled(bool enabled);
    static bool enabled() { return enabled_; }
    static void Reset();

  private:
    static inline bool enabled_ = true;
};

}  // namespace eng
