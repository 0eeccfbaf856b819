#pragma once
// The sound effects of the sound table, by index (see SoundBank.h for what plays each).
#include "content/sound/Synth.h"

namespace synth {

inline constexpr int kEffectCount = 14;

// Effect `index` (0 .. kEffectCount - 1), normalised to the common effect loudness.
Buffer MakeEffect(int index);

}  // namespace synth
