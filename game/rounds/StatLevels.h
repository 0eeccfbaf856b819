#pragma once
// The four lobby stats' levels as play may use them. The lobby sells each stat up to its
// maximum; a level read from the preferences is clamped into 0..maximum, since it sizes
// the character's rows (HP and shield pips share a row of 20, stamina has 8) and anything
// else there is a damaged or edited file, not progress.
#include <array>

namespace StatLevels {

inline constexpr int Count = 4;
// By stat index: HP, shield, stamina, stamina recovery.
inline constexpr std::array<int, Count> MaxLevel{3, 2, 5, 5};

// `level` of stat `index` within 0..MaxLevel[index].
int Clamp(int index, int level);
// The stored level of stat `index` ("STAT2{index}", 0 when absent), clamped; for a stored
// value out of range the preferences file as it was read is kept first
// (Prefs::KeepOriginal), and the player told.
int Read(int index);

}  // namespace StatLevels
