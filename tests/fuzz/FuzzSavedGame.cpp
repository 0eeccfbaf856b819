// The saved-game file as the game finds it on disk: any bytes at all.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/rounds/GD.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Debug::SetQuiet(true);
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    auto record = GD::ReadSaveText(text, why);
    // What reads must be a run play can hold: a round that loads, HP that is alive.
    if (record &&
        (record->Sn < 1 || record->Sn > 100 || record->Hp < 1 || !record->Problem().empty()))
        __builtin_trap();
    if (!record && why.empty()) __builtin_trap();
    return 0;
}
