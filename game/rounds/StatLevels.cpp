/*
 * Reads a stat's stored level and brings it into range before play uses it, reporting a value that
 * had to change.
 */
#include "game/rounds/StatLevels.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/rounds/RoundKeys.h"

namespace StatLevels {

int Clamp(int index, int level) {
    // The index must be 0..3, since the array access is unchecked. For index 1, whose maximum is
    // 2, a stored 7 gives 2 and -1 gives 0.
    return std::clamp(level, 0, MaxLevel[static_cast<size_t>(index)]);
}

int Read(int index) {
    const std::string key = RoundKeys::StatKey(index);
    const int stored = eng::Prefs::GetInt(key, 0);
    const int level = Clamp(index, stored);
    if (level != stored) {
        const std::string what = "stat level " + key + " = " + std::to_string(stored) +
                                 " is outside 0.." +
                                 std::to_string(MaxLevel[static_cast<size_t>(index)]);
        eng::Debug::LogWarning(what + "; playing with " + std::to_string(level));
        // The lobby writes every level back: the file as it was is kept first.
        eng::Prefs::KeepOriginal(what);
    }
    return level;
}

}  // namespace StatLevels
