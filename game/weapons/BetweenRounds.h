#pragma once
// What the pick and upgrade screens do as they open and close: the character waits at
// the centre, the finished round's traps go, and closing loads the next round.
namespace BetweenRounds {

// The character to the centre at rest; every trap under the manager's TrapT removed.
void ClearArena();
// StageNum + 1 is loaded and play goes on.
void NextRound();

}  // namespace BetweenRounds
