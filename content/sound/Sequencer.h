#pragma once
// Writes notes and drum hits onto a loop of whole bars at a tempo. Notes that ring past the
// end wrap to the start, so the loop joins without a click.
#include <string>
#include <vector>

#include "content/sound/Synth.h"

namespace synth {

class Sequencer {
  public:
    // `room`: the samples to make room for, when Over will lengthen the loop.
    Sequencer(float bpm, int bars, int room = 0);
    static int Length(float bpm, int bars);  // in samples: sixteen steps a bar

    Buffer& buffer() {
        Flush();
        return out_;
    }
    float stepSeconds() const { return step_; }  // one sixteenth note
    int steps() const { return bars_ * 16; }

    // A tone whose duration is `length` sixteenths, starting at sixteenth `step`.
    void Note(int step, float length, int midi, Tone preset, float gain);
    // A melody: space-separated tokens, one per `stepsPerToken` sixteenths: a note
    // ("A4", "C#5", "Bb3"), "." to hold the previous one, "-" for a rest.
    void Melody(int firstStep, int stepsPerToken, const std::string& tokens, const Tone& preset,
                float gain);
    void Hit(int step, const Buffer& sample, float gain);
    // Instruments of one kind share a filter: the group is filtered once, not note by note.
    void LowPass(float cutoffHz) {
        Flush();
        LowPassLoop(out_, cutoffHz);
    }
    // Adds another sequence of the same tempo (repeated to fill this one) into this one.
    void MixIn(Sequencer other, float gain = 1.0f);
    // This sequence at `gain` over `below`, repeated to fill it: a tune over an
    // accompaniment rendered once, which is never written out at the tune's length. The
    // loop grows to a whole number of `below`, the tune going on from its start (rounding
    // can make a loop of twice the bars a sample shorter than two of one).
    void Over(Sequencer below, float gain = 1.0f);

  private:
    struct Pending {
        int at;
        Tone tone;
        std::vector<float> key;  // what makes two notes sound alike
    };
    // Writes the notes since the last write, in order. Loops repeat their notes many
    // times: each distinct note is rendered once and kept only until its last use, since
    // a long chord held to the end of its loop would be megabytes for nothing.
    void Flush();

    float step_;
    int bars_;
    Buffer out_;
    std::vector<Pending> pending_;
};

// "C#5" -> 73; -1 when the text is no note.
int ParseNote(const std::string& token);

// Drum sounds, rendered once per track.
Buffer Kick();
Buffer Snare();
Buffer Hat(float length);

}  // namespace synth
