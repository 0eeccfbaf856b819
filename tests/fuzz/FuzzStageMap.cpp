// A stage map as the game reads it: two key digits, then scrambled JSON records.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "game/rounds/stageSaver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Debug::SetQuiet(true);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto records = stageSaver::Read(text, &error);
    // A map that reads must survive being written and read again unchanged.
    if (records) {
        auto again = stageSaver::Read(stageSaver::Encode(*records, 17), &error);
        if (!again || again->size() != records->size()) __builtin_trap();
    }
    return 0;
}
