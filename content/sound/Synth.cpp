#include "content/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

void LowPass::Set(float cutoffHz) {
    float x = std::exp(-kTwoPi * cutoffHz / kRate);
    a_ = 1.0f - x;
    b_ = x;
}

int Samples(float seconds) {
    return static_cast<int>(seconds * kRate + 0.5f);
}

Buffer Silence(float seconds) {
    return Buffer(static_cast<size_t>(Samples(seconds)), 0.0f);
}

float NoteHz(int midi) {
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

namespace {

// A release has faded by 40 dB after this many of its time constants: the sound ends there.
constexpr float kTailReleases = 4.6f;

int Length(float duration, const Envelope& e) {
    return Samples(duration + e.release * kTailReleases);
}

// Multiplies `count` samples by gain x (base + scale x level), where the level starts at
// `level` x mul and is multiplied by `mul` each sample; returns the last level. Blocks of 64
// use a table of mul's powers, so the inner loop carries nothing from sample to sample.
float ExpSegment(float* dst, int count, float level, float mul, float base, float scale,
                 float gain) {
    constexpr int kBlock = 64;
    float powers[kBlock];
    float p = mul;
    for (float& power : powers) {
        power = p;
        p *= mul;
    }
    const float blockMul = powers[kBlock - 1];
    int i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        for (int k = 0; k < kBlock; ++k) dst[i + k] *= gain * (base + scale * level * powers[k]);
        level *= blockMul;
    }
    for (int k = 0; i < count; ++i, ++k) dst[i] *= gain * (base + scale * level * powers[k]);
    const int rest = count % kBlock;
    return rest ? level * powers[rest - 1] : level;
}

// Multiplies dst by the envelope: a linear attack, a decay to the sustain level until
// `hold`, then the release.
void ApplyEnvelope(float* dst, int count, const Envelope& e, float hold, float gain) {
    const int attackSamples = std::max(1, Samples(e.attack));
    const int attackEnd = std::min(count, attackSamples);
    const int holdEnd = std::min(count, std::max(attackEnd, Samples(hold)));
    const float rise = 1.0f / static_cast<float>(attackSamples);
    for (int i = 0; i < attackEnd; ++i) dst[i] *= gain * static_cast<float>(i + 1) * rise;
    const float decayMul = std::exp(-1.0f / (std::max(e.decay, 1e-4f) * kRate));
    float decay = ExpSegment(dst + attackEnd, holdEnd - attackEnd, 1.0f, decayMul, e.sustain,
                             1.0f - e.sustain, gain);
    float level = holdEnd > attackEnd ? e.sustain + (1.0f - e.sustain) * decay
                                      : static_cast<float>(attackEnd) * rise;
    const float releaseMul = std::exp(-1.0f / (std::max(e.release, 1e-4f) * kRate));
    ExpSegment(dst + holdEnd, count - holdEnd, level, releaseMul, 0.0f, 1.0f, gain);
}

// sin(2 pi phase) for phase in 0..1 by two parabolas: within 0.1 %, and branch-free so
// that the oscillator loops vectorise.
float ParabolicSine(float phase) {
    const float x = 2.0f * phase - 1.0f;  // -1..1, sin(pi (x + 1)) = -sin(pi x)
    const float y = 4.0f * x * (1.0f - std::fabs(x));
    return -(y + 0.225f * (y * std::fabs(y) - y));
}

// Branch-free shapes (the comparisons become masks).
template <Wave W>
float OscT(float phase) {
    if constexpr (W == Wave::Sine) return ParabolicSine(phase);
    if constexpr (W == Wave::Triangle) return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    if constexpr (W == Wave::Saw) return 2.0f * phase - 1.0f;
    if constexpr (W == Wave::Square) return 0.8f - 1.6f * static_cast<float>(phase >= 0.5f);
    if constexpr (W == Wave::Pulse25) return 0.8f - 1.6f * static_cast<float>(phase >= 0.25f);
}

float Wrap(float phase) {
    return phase >= 1.0f ? phase - 1.0f : phase;
}

// The raw oscillator (with glide, vibrato and the detuned second voice) into dst.
template <Wave W>
void Oscillate(float* dst, int count, const Tone& tone) {
    const float glideEnd = tone.freqEnd > 0 ? tone.freqEnd : tone.freq;
    const float detuneRatio = std::pow(2.0f, tone.detune / 1200.0f);
    float inc = tone.freq / kRate, phase = 0, phase2 = 0.37f;
    if (glideEnd == tone.freq) {
        // A steady pitch: the phase comes from the sample index, so the loops vectorise.
        // Vibrato is applied as a small phase wobble of the same depth.
        auto frac = [](float x) { return x - static_cast<float>(static_cast<int>(x)); };
        const float inc2 = inc * detuneRatio;
        const float vibInc = tone.vibratoHz / kRate;
        const float wobble = tone.vibratoHz > 0 ? tone.vibratoDepth * inc / (4.0f * vibInc) : 0.0f;
        auto wobbleAt = [&](float t) { return wobble * OscT<Wave::Triangle>(frac(t * vibInc)); };
        if (tone.detune == 0) {
            for (int i = 0; i < count; ++i) {
                const float t = static_cast<float>(i);
                dst[i] = OscT<W>(frac(t * inc + wobbleAt(t) + 1.0f));
            }
        } else {
            for (int i = 0; i < count; ++i) {
                const float t = static_cast<float>(i), w = wobbleAt(t) + 1.0f;
                dst[i] = 0.5f * (OscT<W>(frac(t * inc + w)) + OscT<W>(frac(phase2 + t * inc2 + w)));
            }
        }
        return;
    }
    // Glides are exponential (they sound even across octaves) and stop at the duration.
    const int glideSamples = std::min(count, std::max(1, Samples(tone.duration)));
    const float glideMul = std::pow(glideEnd / tone.freq, 1.0f / static_cast<float>(glideSamples));
    float vib = 0;
    for (int i = 0; i < count; ++i) {
        if (i < glideSamples) inc *= glideMul;
        float step = inc;
        if (tone.vibratoDepth > 0) {
            vib = Wrap(vib + tone.vibratoHz * (1.0f / kRate));
            step *= 1.0f + tone.vibratoDepth * OscT<Wave::Triangle>(vib);
        }
        phase = Wrap(phase + step);
        float v = OscT<W>(phase);
        if (tone.detune != 0) {
            phase2 = Wrap(phase2 + step * detuneRatio);
            v = 0.5f * (v + OscT<W>(phase2));
        }
        dst[i] = v;
    }
}

void Oscillate(float* dst, int count, const Tone& tone) {
    switch (tone.wave) {
        case Wave::Sine:
            return Oscillate<Wave::Sine>(dst, count, tone);
        case Wave::Triangle:
            return Oscillate<Wave::Triangle>(dst, count, tone);
        case Wave::Saw:
            return Oscillate<Wave::Saw>(dst, count, tone);
        case Wave::Square:
            return Oscillate<Wave::Square>(dst, count, tone);
        case Wave::Pulse25:
            return Oscillate<Wave::Pulse25>(dst, count, tone);
    }
}

Buffer& Scratch(int count) {
    thread_local Buffer scratch;
    scratch.resize(static_cast<size_t>(count));
    return scratch;
}

}  // namespace

Buffer RenderTone(const Tone& tone) {
    const int count = Length(tone.duration, tone.env);
    Buffer b(static_cast<size_t>(count));
    Oscillate(b.data(), count, tone);
    if (tone.lowpassHz > 0) {
        LowPass lp(tone.lowpassHz);
        for (float& v : b) v = lp.Run(v);
    }
    ApplyEnvelope(b.data(), count, tone.env, tone.duration, tone.gain);
    return b;
}

void AddTone(Buffer& out, int start, const Tone& tone, bool wrap) {
    AddClip(out, start, RenderTone(tone), 1.0f, wrap);
}

void AddNoise(Buffer& out, int start, const NoiseBurst& n, bool wrap) {
    const int count = Length(n.duration, n.env);
    Buffer& b = Scratch(count);
    Noise noise(n.seed);
    LowPass lp(n.lowpassHz);
    HighPass hp(n.highpassHz > 0 ? n.highpassHz : 1.0f);
    const float lpEnd = n.lowpassEndHz > 0 ? n.lowpassEndHz : n.lowpassHz;
    const int glideSamples = std::max(1, Samples(n.duration));
    for (int i = 0; i < count; ++i) {
        if (n.lowpassEndHz > 0 && (i & 31) == 0) {
            float g = std::min(static_cast<float>(i) / static_cast<float>(glideSamples), 1.0f);
            lp.Set(n.lowpassHz * std::pow(lpEnd / n.lowpassHz, g));
        }
        float v = lp.Run(noise.Next());
        if (n.highpassHz > 0) v = hp.Run(v);
        b[static_cast<size_t>(i)] = v;
    }
    ApplyEnvelope(b.data(), count, n.env, n.duration, n.gain);
    AddClip(out, start, b, 1.0f, wrap);
}

void LowPassLoop(Buffer& b, float cutoffHz) {
    LowPass lp(cutoffHz);
    // Run over the end first, so that the filter enters the loop as it leaves it.
    const size_t warm = std::min(b.size(), static_cast<size_t>(Samples(0.05f)));
    float y = 0;
    for (size_t i = b.size() - warm; i < b.size(); ++i) y = lp.Run(b[i]);
    // Four samples at a time, each written in terms of the output before the four: only
    // one multiply-add per four samples lies on the chain.
    const float a = 1.0f - std::exp(-kTwoPi * cutoffHz / kRate), c = 1.0f - a;
    const float c2 = c * c, c3 = c2 * c, c4 = c3 * c;
    size_t i = 0;
    for (; i + 4 <= b.size(); i += 4) {
        const float x0 = a * b[i], x1 = a * b[i + 1], x2 = a * b[i + 2], x3 = a * b[i + 3];
        const float y1 = c * y + x0;
        const float y2 = c2 * y + c * x0 + x1;
        const float y3 = c3 * y + c2 * x0 + c * x1 + x2;
        y = c4 * y + c3 * x0 + c2 * x1 + c * x2 + x3;
        b[i] = y1;
        b[i + 1] = y2;
        b[i + 2] = y3;
        b[i + 3] = y;
    }
    for (; i < b.size(); ++i) b[i] = y = c * y + a * b[i];
}

void AddClip(Buffer& out, int start, const Buffer& clip, float gain, bool wrap) {
    const size_t n = out.size();
    if (n == 0 || start < 0 || (!wrap && static_cast<size_t>(start) >= n)) return;
    size_t at = static_cast<size_t>(start) % n;
    for (size_t i = 0; i < clip.size();) {
        size_t run = std::min(clip.size() - i, n - at);
        float* dst = out.data() + at;
        const float* src = clip.data() + i;
        for (size_t k = 0; k < run; ++k) dst[k] += src[k] * gain;
        i += run;
        if (!wrap) return;
        at = 0;
    }
}

void Normalize(Buffer& b, float rms, float peak) {
    // Loudness of the loudest 50 ms (two blocks of 25 ms): short effects and long tracks
    // then sound alike.
    const size_t block = static_cast<size_t>(Samples(0.025f));
    std::vector<float> energy;
    for (size_t i = 0; i < b.size(); i += block) {
        float sum = 0;
        for (size_t k = i; k < std::min(b.size(), i + block); ++k) sum += b[k] * b[k];
        energy.push_back(sum);
    }
    float best = 0;
    for (size_t i = 0; i < energy.size(); ++i)
        best = std::max(best, energy[i] + (i + 1 < energy.size() ? energy[i + 1] : 0.0f));
    float current = std::sqrt(best / static_cast<float>(2 * block));
    float scale = current > 1e-6f ? rms / current : 1.0f;
    // Above the knee, peaks bend smoothly towards `peak` and never pass it.
    const float knee = peak * 0.6f;
    for (float& v : b) {
        float x = v * scale;
        float a = std::fabs(x);
        v = a > knee
                ? std::copysign(knee + (peak - knee) * std::tanh((a - knee) / (peak - knee)), x)
                : x;
    }
}

}  // namespace synth
