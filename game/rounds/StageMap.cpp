// Reading and writing the map text: two key digits, then the scrambled compact JSON.
#include <cctype>
#include <cmath>

#include "game/rounds/stageSaver.h"

namespace {
void SetError(std::string* error, std::string why) {
    if (error) *error = std::move(why);
}
}  // namespace

// The two leading digits come from Bhappy, which puts the key before its result; the key has to be
// 10 to 62, or Unscramble refuses the text.
std::string stageSaver::Encode(const std::vector<SpawnDatum>& records, int key) {
    return Bhappy(eng::JsonText(records), key);
}

std::optional<std::string> stageSaver::Unscramble(std::string_view mapText, std::string* error) {
    if (mapText.size() < 2 || !std::isdigit(static_cast<unsigned char>(mapText[0])) ||
        !std::isdigit(static_cast<unsigned char>(mapText[1]))) {
        SetError(error, "the text does not start with two key digits");
        return std::nullopt;
    }
    // Text starting with "47" gives 4 * 10 + 7 = 47.
    int key = (mapText[0] - '0') * 10 + (mapText[1] - '0');
    // A key below 10 is no two-digit key: Bhappy's prefix would be one digit short.
    if (key < MinKey || key > MaxKey) {
        SetError(error, "the key " + std::string(mapText.substr(0, 2)) + " is not from 10 to 62");
        return std::nullopt;
    }
    // XOR with the same key undoes the scrambling. Bhappy writes the key in front again, and the
    // range check above makes that exactly two digits, which the last substr drops.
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
    // Unknown property names are looked for before the conversion, so the error can name the
    // record. Entries that are not objects pass here and are left to FromJson.
    for (size_t i = 0; i < parsed->size(); ++i) {
        const eng::Json& record = (*parsed)[i];
        if (record.is_object() && !eng::OnlyKnownFields<SpawnDatum>(record)) {
            SetError(error, "record " + std::to_string(i) + ": a property that is no field");
            return std::nullopt;
        }
    }
    std::vector<SpawnDatum> records;
    if (!eng::FromJson(*parsed, records)) {
        SetError(error, "a record is not an object of numbers");
        return std::nullopt;
    }
    std::string why = CheckRecords(records);
    if (!why.empty()) {
        SetError(error, why);
        return std::nullopt;
    }
    return records;
}

std::string stageSaver::CheckRecords(const std::vector<SpawnDatum>& records) {
    // With no records StageMonsternum would be 0, and Spawn would end at once without a monster.
    if (records.empty()) return "the map has no records";
    for (size_t i = 0; i < records.size(); ++i) {
        const SpawnDatum& d = records[i];
        std::string where = "record " + std::to_string(i) + ": ";
        if (d.Code < 0 || d.Code > 19) return where + "monster code outside 0..19";
        // This test and the next negate the accepted range, so a NaN, which fails every
        // comparison, is refused too. Time 75 still passes (75 * 8 s = 600 s); place (6, 3) passes
        // with 36 + 9 = 45, while (5, 5) gives 50 and fails.
        if (!(d.Time >= 0 && d.Time <= MaxTime)) return where + "time outside 0..75 (ten minutes)";
        // The floor is the disc of radius sqrt(47) (Mob::CheckDeathPos).
        if (!(d.Positionx * d.Positionx + d.Positiony * d.Positiony < 47))
            return where + "place off the floor";
    }
    return {};
}
