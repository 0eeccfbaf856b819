#pragma once
// The game's one random generator. Seeded once (--seed); all game randomness uses it,
// so the same seed and input replay the same frames.
#include <cstdint>

namespace eng {

struct Random {
    static void InitState(uint64_t seed);
    static float Range(float lo, float hi);  // uniform float in the closed range [lo, hi]
    static int Int(int lo, int hi);          // uniform int in the closed range [lo, hi]
    static float value();                    // [0, 1]
    static uint64_t seed();
    static void HashState(class StateHash& h);  // the generator's whole state
};

}  // namespace eng
