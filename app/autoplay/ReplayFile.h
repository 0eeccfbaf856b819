#pragma once
// Replays: every input a run received, frame by frame, in a small versioned text format.
//
//   ringout-replay 1
//   seed 7
//   file prefs.json "{\"29Nxxy\":6}"      the data files as the run found them
//   t 3 down 640.5 360.25                  a touch (canvas pixels), fed before the frame;
//                                          "mouse" after it for the mouse's button
//   m 700 400                              where the mouse pointer is
//   k space down                           a key
//   pad 1                                  the game controller plugged in (0: pulled out)
//   pb a down                              a controller button
//   pa leftx -0.5                          a controller axis
//   focus 0                                the window lost focus
//   c stick move 0.707 0.707               a console line (the built-in player's controls)
//   f 0.0166667                            the frame itself, with its length in seconds
//   h 60 9f1c2e0a44d1b7c3                  the state hash after frame 60
//   end 3600 77a0c1d2e3f40516              frames in all and the final state hash
//
// Lines before an `f` belong to that frame, in the order they happened.
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"

namespace autoplay {

inline constexpr int kReplayVersion = 1;

struct ReplayAction {
    enum class Kind { Input, Command };
    Kind kind = Kind::Input;
    eng::FedInput input;
    std::string command;
};

struct ReplayFrame {
    double dt = 1.0 / 60.0;
    std::vector<ReplayAction> actions;
};

struct Checkpoint {
    long long frame = 0;  // after this many frames
    std::string hash;
};

struct Replay {
    unsigned long long seed = 0;
    std::vector<std::pair<std::string, std::string>> files;  // name in the data folder, text
    std::vector<ReplayFrame> frames;
    std::vector<Checkpoint> checkpoints;  // the last one is the `end` line's
};

// How often a recording notes the state hash (frames).
inline constexpr long long kCheckpointEvery = 60;

void WriteHeader(std::ostream& out, const Replay& r);
void WriteAction(std::ostream& out, const ReplayAction& a);
void WriteFrame(std::ostream& out, double dt);
void WriteCheckpoint(std::ostream& out, const Checkpoint& c);
void WriteEnd(std::ostream& out, const Checkpoint& c);

// The whole replay, or nullopt with the line and the reason in `error`: a foreign file, a
// newer version, a damaged or truncated one (no `end` line) are all refused.
std::optional<Replay> ReadReplay(std::istream& in, std::string& error);

}  // namespace autoplay
