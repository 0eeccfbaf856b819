// Reading and writing the map text: two key digits, then the scrambled compact JSON.
#include <cctype>

#include "game/rounds/stageSaver.h"

namespace {
void SetError(std::string* error, std::string why) {
    if (error) *error = std::move(why);
}
}  // namespace

std::string stageSaver::Encode(const std::vector<SpawnDatum>& records, int key) {
    return Bhappy(eng::JsonText(records), key);
}

std::optional<std::string> stageSaver::Unscramble(std::string_view mapText, std::string* error) {
    if (mapText.size() < 2 || !std::isdigit(static_cast<unsigned char>(mapText[0])) ||
        !std::isdigit(static_cast<unsigned char>(mapText[1]))) {
        SetError(error, "the text does not start with two key digits");
        return std::nullopt;
    }
    int key = (mapText[0] - '0') * 10 + (mapText[1] - '0');
    return Bhappy(mapText.substr(2), key).substr(2);
}

std::optional<std::vector<SpawnDatum>> stageSaver::Read(std::string_view mapText,
                                                        std::string* error) {
    auto json = Unscramble(mapText, error);
    if (!json) return std::nullopt;
    auto parsed = eng::ParseJson(*json);
    if (!parsed || !parsed->is_array()) {
        SetError(error, "the unscrambled text is not a JSON array");
        return std::nullopt;
    }
    std::vector<SpawnDatum> records;
    if (!eng::FromJson(*parsed, records)) {
        SetError(error, "a record is not an object of numbers");
        return std::nullopt;
    }
    return records;
}
