#include "engine/storage/Json.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

std::optional<Json> ParseJson(std::string_view text) {
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

double JsonFloat(float value) {
    if (!std::isfinite(value)) return value;
    // %g keeps the shortest digits that still read back as the same float; 9 always do.
    char text[32];
    for (int digits = 6; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) return std::strtod(text, nullptr);
    }
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return std::strtod(text, nullptr);
}

std::string DumpCompact(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace eng
