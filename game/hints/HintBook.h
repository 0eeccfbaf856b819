#pragma once
// The first-run hints: what each one says, and which of them are done, kept in the
// preferences under a key of their own so that a hint shows once in a player's life.
//
// A hint is done once it has shown, or once the player has used the control it names
// without it. The player's first run teaches: when it ends (the play scene closes), every
// hint is done. A player whose best round predates the hints has played before: nothing
// is taught. Turning the HINTS setting back on starts over, so the next run teaches again.
#include <array>

enum class Hint {
    Move,
    Attack,
    Dodge,
    Shield,
    Edge,
    Swap,
    Save,
};
inline constexpr int kHintCount = 7;
// In the order of their priority when two are due at once.
inline constexpr std::array<Hint, kHintCount> kHints = {
    Hint::Move, Hint::Attack, Hint::Dodge, Hint::Shield, Hint::Edge, Hint::Swap, Hint::Save};

namespace hint_book {

inline constexpr const char* DoneKey = "HintsDone";  // a bit per hint, by its number

const char* Text(Hint hint);
bool Done(Hint hint);
bool AllDone();
void MarkDone(Hint hint);
void FinishAll();  // the first run is over
void StartOver();  // every hint shows again

// While one lives the built-in player holds the sticks: no hint shows, none is marked,
// and the run it plays is no player's first run.
class Quiet {
  public:
    Quiet();
    ~Quiet();
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
};
bool quiet();

}  // namespace hint_book
