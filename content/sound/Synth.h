#pragma once
// A tiny synthesiser for the game's sounds: oscillators, envelopes, noise and one-pole
// filters writing mono float samples at 48000 Hz. Everything is deterministic.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

inline constexpr int kRate = 48000;
inline constexpr float kTwoPi = 6.28318530718f;

using Buffer = std::vector<float>;

enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

// Deterministic white noise in -1..1.
class Noise {
  public:
    explicit Noise(uint32_t seed = 1) : state_(seed ? seed : 1) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

  private:
    uint32_t state_;
};

// One-pole filters: cheap and smooth, enough for soft edges and whooshes.
class LowPass {
  public:
    explicit LowPass(float cutoffHz) { Set(cutoffHz); }
    void Set(float cutoffHz);
    // y = b y + a x: only one multiply-add lies on the chain from sample to sample.
    float Run(float x) { return y_ = b_ * y_ + a_ * x; }

  private:
    float a_ = 1, b_ = 0, y_ = 0;
};

class HighPass {
  public:
    explicit HighPass(float cutoffHz) : lp_(cutoffHz) {}
    void Set(float cutoffHz) { lp_.Set(cutoffHz); }
    float Run(float x) { return x - lp_.Run(x); }

  private:
    LowPass lp_;
};

// Attack, decay to sustain, release after `hold` seconds (linear attack, exponential rest).
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.0f;
    float release = 0.05f;
};

// A tone: a wave gliding from `freq` to `freqEnd`, shaped by an envelope, optionally
// through a low-pass. Added into `out` from sample `start`, wrapping at the end (loops).
struct Tone {
    Wave wave = Wave::Sine;
    float freq = 440;
    float freqEnd = 0;  // 0: no glide
    float duration = 0.2f;
    float gain = 0.5f;
    Envelope env;
    float vibratoHz = 0;
    float vibratoDepth = 0;  // fraction of the frequency
    float lowpassHz = 0;     // 0: none
    float detune = 0;        // a second voice this many cents apart (0: none)
};
void AddTone(Buffer& out, int start, const Tone& tone, bool wrap = false);
// The tone's own samples, its release tail included.
Buffer RenderTone(const Tone& tone);

// Filtered noise burst with its own envelope; the band glides from lowHz/highHz to the ends.
struct NoiseBurst {
    float duration = 0.1f;
    float gain = 0.3f;
    Envelope env;
    float lowpassHz = 8000, lowpassEndHz = 0;  // 0 end: no glide
    float highpassHz = 0;
    uint32_t seed = 7;
};
void AddNoise(Buffer& out, int start, const NoiseBurst& burst, bool wrap = false);

// Low-passes a seamless loop in place (the filter starts as it would after the loop's end).
void LowPassLoop(Buffer& b, float cutoffHz);

// Adds `clip` into `out` at `start` with a gain, wrapping at the end.
void AddClip(Buffer& out, int start, const Buffer& clip, float gain, bool wrap);

// Scales so that the loudest 50 ms have the given RMS, then soft-limits peaks so that none exceeds
// `peak`.
void Normalize(Buffer& b, float rms, float peak);

int Samples(float seconds);
Buffer Silence(float seconds);
float NoteHz(int midi);

}  // namespace synth
