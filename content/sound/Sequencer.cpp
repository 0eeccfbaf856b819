/*
 * Turns steps, note names and chords into samples of one loop buffer. Notes are only queued at
 * first; the queue is rendered and added to the buffer when a drum hit, a mix, a filter or a read
 * of the buffer needs it. Filters therefore act on what has been written so far, and layers mixed
 * in later escape them. Each layer is its own sequence, and the layers are summed at the end,
 * either into a loop or under a longer tune.
 */
#include "content/sound/Sequencer.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <sstream>
#include <vector>

namespace synth {

Sequencer::Sequencer(float bpm, int bars, int room) : step_(60.0f / bpm / 4.0f), bars_(bars) {
    // Reserving the larger length up front lets Over grow the loop without reallocating, as long
    // as `room` covers the final size.
    out_.reserve(static_cast<size_t>(std::max(room, Length(bpm, bars))));
    out_.resize(static_cast<size_t>(Length(bpm, bars)));
}

int Sequencer::Length(float bpm, int bars) {
    float step = 60.0f / bpm / 4.0f;
    // Rounds to samples once for the whole loop, so rounding errors don't add up: 8 bars at 128
    // bpm are 128 steps of 0.1171875 s, 15 s.
    return Samples(step * bars * 16);
}

void Sequencer::Note(int step, float length, int midi, Tone preset, float gain) {
    preset.freq = NoteHz(midi);
    preset.duration = length * step_;
    preset.gain *= gain;
    // Gain is part of the key, so an accented note and a soft one of the same pitch are rendered
    // separately. A new Tone field that changes the sound must join the key too.
    std::vector<float> key{static_cast<float>(preset.wave),
                           preset.freq,
                           preset.freqEnd,
                           preset.duration,
                           preset.gain,
                           preset.env.attack,
                           preset.env.decay,
                           preset.env.sustain,
                           preset.env.release,
                           preset.vibratoHz,
                           preset.vibratoDepth,
                           preset.lowpassHz,
                           preset.detune};
    pending_.push_back({Samples(step * step_), preset, std::move(key)});
}

// For keys X, Y, X: the first X is rendered and kept, Y is rendered and dropped at once, and the
// second X reuses the kept clip, then erases it.
void Sequencer::Flush() {
    std::map<std::vector<float>, Buffer> kept;
    for (size_t i = 0; i < pending_.size(); ++i) {
        const Pending& note = pending_[i];
        const bool again =
            std::any_of(pending_.begin() + static_cast<std::ptrdiff_t>(i) + 1, pending_.end(),
                        [&](const Pending& later) { return later.key == note.key; });
        auto it = kept.find(note.key);
        if (it == kept.end() && !again) {
            AddClip(out_, note.at, RenderTone(note.tone), 1.0f, true);
            continue;
        }
        if (it == kept.end()) it = kept.emplace(note.key, RenderTone(note.tone)).first;
        AddClip(out_, note.at, it->second, 1.0f, true);
        if (!again) kept.erase(it);
    }
    pending_.clear();
}

void Sequencer::Melody(int firstStep, int stepsPerToken, const std::string& tokens,
                       const Tone& preset, float gain) {
    std::istringstream in(tokens);
    std::vector<std::string> list;
    for (std::string t; in >> t;) list.push_back(t);
    for (size_t i = 0; i < list.size(); ++i) {
        int midi = ParseNote(list[i]);
        // Rests and holds parse as -1, so the dots already counted into a note are passed over
        // here.
        if (midi < 0) continue;
        size_t held = 1;
        while (i + held < list.size() && list[i + held] == ".") ++held;
        // The factor 0.92 leaves a gap before the next note: "A4 ." at 2 steps a token lasts 3.68
        // sixteenths of 4.
        Note(firstStep + static_cast<int>(i) * stepsPerToken,
             static_cast<float>(held * stepsPerToken) * 0.92f, midi, preset, gain);
    }
}

void Sequencer::Hit(int step, const Buffer& sample, float gain) {
    Flush();
    AddClip(out_, Samples(step * step_), sample, gain, true);
}

void Sequencer::MixIn(Sequencer other, float gain) {
    Flush();
    other.Flush();
    for (size_t at = 0; at < out_.size(); at += other.out_.size())
        AddClip(out_, static_cast<int>(at), other.out_, gain, false);
}

void Sequencer::Over(Sequencer below, float gain) {
    Flush();
    below.Flush();
    const size_t period = below.out_.size();
    if (period == 0) return;
    const size_t length = out_.size();
    // Rounds up to whole periods: a tune of 199 samples over a period of 100 becomes 200.
    out_.resize((length + period - 1) / period * period);
    // Must run before the mix below, which overwrites the tune's start in place.
    for (size_t i = length; i < out_.size(); ++i) out_[i] = out_[i - length];
    for (size_t i = 0; i < out_.size(); ++i) out_[i] = below.out_[i % period] + out_[i] * gain;
}

int ParseNote(const std::string& token) {
    static const int offsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (token.size() < 2) return -1;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int semis = offsets[letter - 'A'];
    size_t i = 1;
    if (token[i] == '#') {
        ++semis, ++i;
    } else if (token[i] == 'b') {
        --semis, ++i;
    }
    if (i + 1 != token.size() || !std::isdigit(static_cast<unsigned char>(token[i]))) return -1;
    int octave = token[i] - '0';
    // "Bb3" gives 12 * 4 + 10 = 58.
    return 12 * (octave + 1) + semis;
}

Buffer Kick() {
    Buffer b(static_cast<size_t>(Samples(0.3f)));
    AddTone(b, 0, {Wave::Sine, 150, 44, 0.16f, 1.0f, {0.001f, 0.12f, 0.0f, 0.03f}});
    AddNoise(b, 0, {0.01f, 0.25f, {0.001f, 0.006f, 0.0f, 0.005f}, 4000, 0, 0, 51});
    return b;
}

Buffer Snare() {
    Buffer b(static_cast<size_t>(Samples(0.25f)));
    AddNoise(b, 0, {0.12f, 0.55f, {0.001f, 0.06f, 0.0f, 0.03f}, 9000, 0, 1200, 53});
    AddTone(b, 0, {Wave::Triangle, 200, 170, 0.06f, 0.45f, {0.001f, 0.04f, 0.0f, 0.02f}});
    return b;
}

Buffer Hat(float length) {
    // The extra 0.05 s leaves room for the release after `length`.
    Buffer b(static_cast<size_t>(Samples(length + 0.05f)));
    AddNoise(b, 0, {length, 0.35f, {0.001f, length * 0.5f, 0.0f, 0.01f}, 14000, 0, 7000, 57});
    return b;
}

}  // namespace synth
