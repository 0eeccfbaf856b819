/*
 * Keeps one global generator state that InitState fills and Next advances. A draw through value,
 * Range or Int moves it one step, so adding, removing or reordering draws changes the results that
 * follow.
 */
#include "engine/core/Random.h"

#include "engine/core/StateHash.h"

namespace eng {

namespace {
// xoshiro256** seeded through splitmix64: fast, well distributed, identical everywhere.
uint64_t state[4];
uint64_t seedValue = 0;

// Advances x through the reference, so repeated calls from one seed give a different word for each
// part of the state.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    // k must be 1 to 63: a shift by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}
uint64_t Next() {
    uint64_t result = Rotl(state[1] * 5, 7) * 9;
    uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}
// Seeds during static initialisation, because from an all-zero state Next would return 0 forever.
struct Seeder {
    Seeder() { Random::InitState(0); }
} seeder;
}  // namespace

void Random::HashState(StateHash& h) {
    for (uint64_t s : state) h.Add(s);
}

void Random::InitState(uint64_t seed) {
    seedValue = seed;
    uint64_t x = seed;
    for (auto& s : state) s = SplitMix(x);
}

uint64_t Random::seed() {
    return seedValue;
}

float Random::value() {
    // 24 random bits over 2^24 - 1 so that both ends can come up.
    return static_cast<float>(Next() >> 40) / 16777215.0f;
}

float Random::Range(float lo, float hi) {
    return lo + (hi - lo) * value();
}

int Random::Int(int lo, int hi) {
    // An empty or reversed range returns lo without a draw, leaving the sequence where it was.
    if (hi <= lo) return lo;
    // Widened to 64 bits so that even the full int range fits. Int(1, 6) has a span of 6, and the
    // remainder 0 to 5 is added to 1.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<int64_t>(Next() % span));
}

}  // namespace eng
