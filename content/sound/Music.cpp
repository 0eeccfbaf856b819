#include "content/sound/Music.h"

#include <utility>
#include <vector>

#include "content/sound/Sequencer.h"

namespace synth {

namespace {

// Instruments. Leads, bass and chords are filtered as groups (see Sequencer::LowPass).
const Tone kLead{Wave::Square, 440, 0, 0.2f, 0.30f, {0.008f, 0.25f, 0.55f, 0.08f}, 5.5f, 0.004f};
// Sequencer::Note overwrites a preset's frequency and duration and scales its gain, so the pitches
// and lengths written here are never heard.
const Tone kSoftLead{Wave::Triangle, 440, 0, 0.2f, 0.50f, {0.03f, 0.4f, 0.7f, 0.2f}, 5.0f, 0.006f};
const Tone kBass{Wave::Saw, 110, 0, 0.2f, 0.45f, {0.004f, 0.18f, 0.5f, 0.05f}};
const Tone kPad{Wave::Saw, 220, 0, 1, 0.10f, {0.25f, 0.6f, 0.75f, 0.2f}};
const Tone kWidePad{Wave::Saw, 220, 0, 1, 0.10f, {0.25f, 0.6f, 0.75f, 0.2f}, 0, 0, 0, 14};
// With zero sustain a pluck or bell dies away by itself, even while the tune holds the note.
const Tone kPluck{Wave::Triangle, 440, 0, 0.1f, 0.28f, {0.002f, 0.14f, 0.0f, 0.05f}};
const Tone kBell{Wave::Sine, 880, 0, 0.4f, 0.30f, {0.002f, 0.5f, 0.0f, 0.3f}};

// Each track's tempo, its accompaniment's bars and how often that plays under the tune:
// what gives a track's length before it is made.
struct Tempo {
    float bpm;
    int bars;
    // Must match what the builder passes to Repeat; EndTrack never calls it, so its entry has to
    // stay 1.
    int repeats;
};
// At 128 beats a minute a sixteenth lasts about 0.117 s, so 8 bars of 16 make 15 s and two plays
// 30 s. The bars must equal the number of chords in the track's builder.
constexpr Tempo kTempi[kTrackCount] = {{128, 8, 2}, {150, 8, 2}, {92, 4, 2}, {96, 8, 1}};

constexpr float kPadCutoff = 1400, kBassCutoff = 700, kLeadCutoff = 3200;

struct Chord {
    int root;  // MIDI note of the bass root
    bool minor;
};

// Chords a bar long, an octave and a fifth above the bass; only the root is doubled and
// detuned, which gives the warmth at a third of the cost.
Sequencer Pads(float bpm, const std::vector<Chord>& chords, float gain) {
    Sequencer s(bpm, static_cast<int>(chords.size()));
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        // Two octaves above the bass root: chord {45, true} gives 69 here, then 72 and 76 below,
        // which is A, C, E.
        int r = chords[bar].root + 24, at = static_cast<int>(bar) * 16;
        // Half a sixteenth short of the bar; the release rings over into the next chord, and from
        // the last bar into the first.
        s.Note(at, 15.5f, r, kWidePad, gain);
        for (int note : {r + (chords[bar].minor ? 3 : 4), r + 7})
            s.Note(at, 15.5f, note, kPad, gain);
    }
    s.LowPass(kPadCutoff);
    return s;
}

// Bass in eighths: root, root, octave, root ... with a fifth before the next bar.
Sequencer DrivingBass(float bpm, const std::vector<Chord>& chords) {
    Sequencer s(bpm, static_cast<int>(chords.size()));
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        int r = chords[bar].root;
        // Root 45 gives 45 45 57 45 45 57 52 45.
        const int pattern[8] = {r, r, r + 12, r, r, r + 12, r + 7, r};
        for (int i = 0; i < 8; ++i)
            s.Note(static_cast<int>(bar) * 16 + i * 2, 1.6f, pattern[i], kBass, 1.0f);
    }
    s.LowPass(kBassCutoff);
    return s;
}

// Bass in sixteenths on the root, the octave on every fourth, the beat accented.
Sequencer SixteenthBass(float bpm, const std::vector<Chord>& chords) {
    Sequencer s(bpm, static_cast<int>(chords.size()));
    for (size_t bar = 0; bar < chords.size(); ++bar)
        for (int i = 0; i < 16; ++i)
            s.Note(static_cast<int>(bar) * 16 + i, 0.8f, chords[bar].root + (i % 4 == 3 ? 12 : 0),
                   kBass, i % 4 == 0 ? 1.0f : 0.7f);
    s.LowPass(kBassCutoff);
    return s;
}

// Long bass notes: the root for `length` sixteenths at the bar's start and, where
// `fifthGain` is above 0, the fifth from the bar's middle.
Sequencer HeldBass(float bpm, const std::vector<Chord>& chords, float length, float gain,
                   float fifthGain = 0) {
    Sequencer s(bpm, static_cast<int>(chords.size()));
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        s.Note(static_cast<int>(bar) * 16, length, chords[bar].root, kBass, gain);
        if (fifthGain > 0)
            s.Note(static_cast<int>(bar) * 16 + 8, length, chords[bar].root + 7, kBass, fifthGain);
    }
    s.LowPass(kBassCutoff);
    return s;
}

// The tune of track `track`, with room for the whole track.
Sequencer Lead(int track, int stepsPerToken, const std::string& tune, const Tone& tone,
               float cutoff) {
    const Tempo& t = kTempi[track];
    Sequencer s(t.bpm, t.bars * t.repeats, TrackLength(track));
    s.Melody(0, stepsPerToken, tune, tone, 1.0f);
    if (cutoff > 0) s.LowPass(cutoff);
    return s;
}

// Round music: bright and driving, A minor; the accompaniment plays twice under the tune.
Buffer RoundTrack() {
    const float bpm = kTempi[0].bpm;
    const std::vector<Chord> chords{{45, true}, {41, false}, {48, false}, {43, false},
                                    {45, true}, {41, false}, {43, false}, {40, false}};
    Sequencer s(bpm, kTempi[0].bars);
    Buffer kick = Kick(), snare = Snare(), hat = Hat(0.03f), open = Hat(0.12f);
    for (int step = 0; step < s.steps(); step += 4) s.Hit(step, kick, 1.0f);
    for (int step = 4; step < s.steps(); step += 8) s.Hit(step, snare, 0.8f);
    for (int step = 2; step < s.steps(); step += 4) s.Hit(step, step % 32 == 30 ? open : hat, 0.5f);
    s.MixIn(Pads(bpm, chords, 1.0f));
    s.MixIn(DrivingBass(bpm, chords));
    Sequencer tune = Lead(
        0, 2,
        "A4 . C5 E5 D5 . C5 B4  A4 . . F4 A4 C5 . -  G4 . E5 . D5 C5 D5 E5  D5 . . B4 G4 . - - "
        "A4 . C5 E5 A5 . G5 E5  F5 . E5 C5 A4 . C5 .  B4 . D5 G5 F5 . E5 D5  E5 . . . G#4 . B4 . "
        "E5 . A5 . G5 E5 C5 E5  F5 . A5 . G5 F5 E5 C5  E5 . G5 . C6 . B5 G5  D5 . G5 . F5 D5 B4 D5 "
        "C5 E5 A5 . B5 . C6 .  A5 . F5 . C5 . A4 .  B4 D5 G5 . A5 . B5 .  G#5 . . . E5 . - -",
        kLead, kLeadCutoff);
    tune.Over(std::move(s));
    Normalize(tune.buffer(), 0.15f, 0.9f);
    return std::move(tune.buffer());
}

// Boss music: fast and dark, D minor, sixteenth bass and hats under a stabbing lead.
Buffer BossTrack() {
    const float bpm = kTempi[1].bpm;
    const std::vector<Chord> chords{{38, true}, {38, true}, {46, false}, {48, false},
                                    {38, true}, {38, true}, {43, true},  {45, false}};
    Sequencer s(bpm, kTempi[1].bars);
    Buffer kick = Kick(), snare = Snare(), hat = Hat(0.025f);
    for (int step = 0; step < s.steps(); step += 4) s.Hit(step, kick, 1.0f);
    for (int step = 14; step < s.steps(); step += 32) s.Hit(step, kick, 0.7f);
    for (int step = 4; step < s.steps(); step += 8) s.Hit(step, snare, 0.85f);
    for (int step = 0; step < s.steps(); ++step) s.Hit(step, hat, step % 2 ? 0.25f : 0.4f);
    s.MixIn(Pads(bpm, chords, 0.8f));
    s.MixIn(SixteenthBass(bpm, chords));
    Sequencer tune =
        Lead(1, 2,
             "D5 - D5 F5 E5 D5 C5 D5  A4 . . - D5 - F5 G5  F5 . D5 . Bb4 . D5 F5  E5 . G5 . E5 "
             "C5 E5 G5 "
             "A5 . G5 F5 E5 . D5 .  F5 E5 D5 C5 D5 . A4 .  Bb4 D5 G5 . F5 D5 Bb4 D5  C#5 . E5 "
             ". A5 . G5 E5 "
             "D6 . A5 . F5 . D5 .  E5 F5 G5 A5 Bb5 A5 G5 F5  D6 . Bb5 . F5 . D5 F5  E5 G5 C6 . "
             "Bb5 . G5 E5 "
             "F5 . A5 . D6 . C6 A5  Bb5 A5 G5 F5 E5 F5 G5 A5  G5 . D5 . Bb5 . A5 G5  A5 . E5 . "
             "C#5 . A4 .",
             kLead, kLeadCutoff);
    tune.Over(std::move(s), 0.9f);
    Normalize(tune.buffer(), 0.15f, 0.9f);
    return std::move(tune.buffer());
}

// A calm loop: soft chords, a plucked arpeggio and bells, C major.
Buffer CalmTrack() {
    const float bpm = kTempi[2].bpm;
    const std::vector<Chord> chords{{48, false}, {45, true}, {41, false}, {43, false}};
    Sequencer s(bpm, kTempi[2].bars);
    s.MixIn(Pads(bpm, chords, 1.2f));
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        int r = chords[bar].root + 24, third = chords[bar].minor ? 3 : 4;
        const int arp[8] = {r, r + 7, r + third + 12, r + 7, r + 12, r + 7, r + third, r + 7};
        for (int i = 0; i < 8; ++i)
            s.Note(static_cast<int>(bar) * 16 + i * 2, 1.5f, arp[i], kPluck, 0.8f);
    }
    s.MixIn(HeldBass(bpm, chords, 14, 0.6f));
    Buffer kick = Kick(), hat = Hat(0.02f);
    for (int step = 0; step < s.steps(); step += 16) s.Hit(step, kick, 0.5f);
    for (int step = 4; step < s.steps(); step += 8) s.Hit(step, hat, 0.25f);
    Sequencer tune = Lead(
        2, 4,
        "E5 . G5 .  C6 . B5 A5  A5 . E5 .  G5 . . .  E5 . G5 .  C6 . D6 E6  C6 . A5 .  B5 . . .",
        kBell, 0);
    tune.Over(std::move(s));
    Normalize(tune.buffer(), 0.13f, 0.9f);
    return std::move(tune.buffer());
}

// Intro and game-over music: a slow, wistful tune in E minor over half-time drums.
Buffer EndTrack() {
    const float bpm = kTempi[3].bpm;
    const std::vector<Chord> chords{{40, true}, {48, false}, {43, false}, {38, false},
                                    {40, true}, {48, false}, {45, true},  {47, false}};
    Sequencer s(bpm, kTempi[3].bars);
    s.MixIn(Pads(bpm, chords, 1.2f));
    s.MixIn(HeldBass(bpm, chords, 7, 0.8f, 0.6f));
    Buffer kick = Kick(), snare = Snare(), hat = Hat(0.03f);
    for (int step = 0; step < s.steps(); step += 16) s.Hit(step, kick, 0.8f);
    for (int step = 8; step < s.steps(); step += 16) s.Hit(step, snare, 0.6f);
    for (int step = 2; step < s.steps(); step += 4) s.Hit(step, hat, 0.25f);
    Sequencer tune = Lead(
        3, 2,
        "B4 . . . G4 . A4 B4  C5 . . . B4 . A4 G4  D5 . . . B4 . G4 .  A4 . . . F#4 . . . "
        "E5 . D5 . B4 . G4 B4  C5 . E5 . G5 . E5 C5  A4 . C5 . E5 . D5 C5  B4 . . . D#5 . F#5 .",
        kSoftLead, 0);
    tune.Over(std::move(s));
    Normalize(tune.buffer(), 0.15f, 0.9f);
    return std::move(tune.buffer());
}

}  // namespace

// Rounds one pass to whole samples and then multiplies, because Repeat copies a buffer that is
// already rounded; rounding the full length once could differ by a sample. An index out of range
// takes the last entry, matching the default case of MakeTrack.
int TrackLength(int index) {
    const Tempo& t = kTempi[index < 0 || index >= kTrackCount ? kTrackCount - 1 : index];
    return Sequencer::Length(t.bpm, t.bars) * t.repeats;
}

Buffer MakeTrack(int index) {
    switch (index) {
        case 0:
            return RoundTrack();
        case 1:
            return BossTrack();
        case 2:
            return CalmTrack();
        default:
            return EndTrack();
    }
}

}  // namespace synth
