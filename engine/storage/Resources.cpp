/*
 * Maps names to packaged text in one sorted table that Register fills and the lookups read, so a
 * name looked up before its registration is absent.
 */
#include "engine/storage/Resources.h"

#include <map>

namespace eng {

namespace {
// The values are views, so registered text must stay in memory while the table is used; LoadText
// returns its own copy.
std::map<std::string, std::string_view, std::less<>>& Table() {
    static std::map<std::string, std::string_view, std::less<>> table;
    return table;
}
}  // namespace

void Resources::Register(EmbeddedTable table) {
    for (const EmbeddedFile& file : table) Table()[file.name] = file.text();
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    auto it = Table().find(name);
    if (it == Table().end()) return std::nullopt;
    return std::string(it->second);
}

bool Resources::Exists(std::string_view name) {
    return Table().find(name) != Table().end();
}

std::vector<std::string> Resources::Names() {
    std::vector<std::string> names;
    names.reserve(Table().size());
    for (const auto& entry : Table()) names.push_back(entry.first);
    return names;
}

}  // namespace eng
