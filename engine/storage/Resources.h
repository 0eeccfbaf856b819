#pragma once
// Text resources packaged into the binary (the stage maps), by name. Tables are made by
// cmake/Embed.cmake's ringout_embed and registered once at start-up; they are content,
// not state, so ProgramState::Reset keeps them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/EmbeddedData.h"

namespace eng {

struct Resources {
    // A name registered again is taken from the later table.
    static void Register(EmbeddedTable table);
    static std::optional<std::string> LoadText(std::string_view name);  // nullopt if absent
    static bool Exists(std::string_view name);
    static std::vector<std::string> Names();  // in name order
};

}  // namespace eng
