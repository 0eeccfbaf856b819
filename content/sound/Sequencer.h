#pragma once
// Writes notes and drum hits onto a loop of whole bars at a tempo. Notes that ring past the
// end wrap to the start, so the loop joins without a click.
#include <map>
#include <string>
#include <vector>

#include "content/sound/Synth.h"

namespace synth {

class Sequencer {
  public:
    Sequencer(float bpm, int bars);
    static int Length(float bpm, int bars);  // in samples: sixteen steps a bar

    Buffer& buffer() { return out_; }
    float stepSeconds() const { return step_; }  // one sixteenth note
    int steps() const { return bars_ * 16; }

    // A tone whose duration is `length` sixteenths, starting at sixteenth `step`.
    void Note(int step, float length, int midi, Tone preset, float gain);
    // A melody: space-separated tokens, one per `stepsPerToken` sixteenths: a note
    // ("A4", "C#5", "Bb3"), "." to hold the previous one, "-" for a rest.
    void Melody(int firstStep, int stepsPerToken, const std::string& tokens, const Tone& preset,
                float gain);
    void Hit(int step, const Buffer& sample, float gain);
    // Plays what is written so far `times` times in a row: a repeated accompaniment is
    // rendered once (the loop stays seamless, since tails already wrap).
    void Repeat(int times);
    // Instruments of one kind share a filter: the group is filtered once, not note by note.
    void LowPass(float cutoffHz) { LowPassLoop(out_, cutoffHz); }
    // Adds another sequence of the same tempo (repeated to fill this one) into this one.
    void MixIn(const Sequencer& other, float gain = 1.0f);

  private:
    float step_;
    int bars_;
    Buffer out_;
    // Every distinct note is rendered once: loops repeat their notes many times.
    std::map<std::vector<float>, Buffer> notes_;
};

// "C#5" -> 73; -1 when the text is no note.
int ParseNote(const std::string& token);

// Drum sounds, rendered once per track.
Buffer Kick();
Buffer Snare();
Buffer Hat(float length);

}  // namespace synth
