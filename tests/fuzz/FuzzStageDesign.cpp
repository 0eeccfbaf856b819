// The stage tool's design files: waves of monsters per round, expanded into records.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "tools/stage/StageDesign.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Debug::SetQuiet(true);
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto rounds = stagetool::ParseDesign(text, error);
    if (!rounds) return 0;
    for (const auto& round : *rounds) {
        // A design can ask for many monsters; expanding a huge one would only test memory.
        std::size_t monsters = 0;
        for (const auto& wave : round.waves) monsters += static_cast<std::size_t>(wave.count);
        if (monsters > 4096) continue;
        stagetool::CheckRecords(stagetool::Expand(round));
    }
    return 0;
}
