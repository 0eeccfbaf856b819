/*
 * Turns the text of a stage design into spawn records and tests those records. ParseDesign checks
 * the JSON and gives back rounds of waves, or the first error found. Expand then spreads a round's
 * waves over time and direction and sorts the result by spawn time. CheckRecords comes last
 * because it judges the expanded places, not the waves. KeyFor stands apart and derives a number
 * from a map name.
 */
#include "tools/stage/StageDesign.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/storage/Json.h"
#include "game/rounds/stageSaver.h"

namespace stagetool {

namespace {

// A missing optional field leaves `out` untouched, so the caller's default stands. A field that is
// present must be a finite number even when optional.
bool ReadNumber(const eng::Json& obj, const char* name, double& out, bool required) {
    auto it = obj.find(name);
    if (it == obj.end()) return !required;
    if (!it->is_number()) return false;
    out = it->get<double>();
    return std::isfinite(out);
}

bool WholeIn(double v, int lo, int hi) {
    return v >= lo && v <= hi && v == std::floor(v);
}

// More monsters than a round could ever hold; a bound that keeps the expansion small.
constexpr int kMaxWaveCount = 1000;

std::optional<Wave> ParseWave(const eng::Json& w, std::string& error) {
    if (!w.is_object()) {
        error = "a wave is not an object";
        return std::nullopt;
    }
    Wave wave;
    double kind = 0, count = 1;
    if (!ReadNumber(w, "kind", kind, true) || !ReadNumber(w, "count", count, true) ||
        !ReadNumber(w, "at", wave.at, true) || !ReadNumber(w, "every", wave.every, false) ||
        !ReadNumber(w, "from", wave.from, false) || !ReadNumber(w, "step", wave.step, false) ||
        !ReadNumber(w, "radius", wave.radius, false)) {
        error = "a wave needs numbers kind, count and at (every, from, step, radius optional)";
        return std::nullopt;
    }
    // Checked as doubles first: casting a huge value to int is undefined.
    if (!WholeIn(kind, 0, 19)) {
        error = "kind must be a monster code from 0 to 19";
        return std::nullopt;
    }
    if (!WholeIn(count, 1, kMaxWaveCount)) {
        error = "count must be a whole number from 1 to " + std::to_string(kMaxWaveCount);
        return std::nullopt;
    }
    wave.kind = static_cast<int>(kind);
    wave.count = static_cast<int>(count);
    // A count of 4 gives 90 degrees, so with from at 90 the monsters stand at 90, 180, 270 and
    // 360. Presence is tested, not the value: a written step of 0 is kept and puts them all in one
    // direction.
    if (!w.contains("step")) wave.step = 360.0 / wave.count;  // a ring by default
    // Bounded before Expand turns them into floats: a round lasts at most MaxTime x 8 s.
    constexpr double kMaxSeconds = stageSaver::MaxTime * 8.0;
    if (!(wave.at >= 0 && wave.at <= kMaxSeconds && wave.every >= 0 && wave.every <= kMaxSeconds)) {
        error = "at and every must be from 0 to " + std::to_string(static_cast<int>(kMaxSeconds)) +
                " seconds";
        return std::nullopt;
    }
    // The lower limit here is 0, not kMinSpawnRadius: a radius of 1 parses and is refused later by
    // CheckRecords.
    if (!(wave.radius >= 0 && wave.radius <= kMaxSpawnRadius)) {
        error = "radius must be from 0 to 5.2";
        return std::nullopt;
    }
    return wave;
}

}  // namespace

std::optional<std::vector<RoundDesign>> ParseDesign(const std::string& text, std::string& error) {
    auto json = eng::ParseJson(text);
    if (!json || !json->is_object() || !json->contains("rounds") || !(*json)["rounds"].is_array()) {
        error = "not a design file (a JSON object with a \"rounds\" array)";
        return std::nullopt;
    }
    std::vector<RoundDesign> rounds;
    for (const auto& r : (*json)["rounds"]) {
        RoundDesign round;
        double number = 0;
        if (!r.is_object() || !ReadNumber(r, "round", number, true) || !r.contains("waves") ||
            !r["waves"].is_array()) {
            error = "a round needs a number \"round\" and a \"waves\" array";
            return std::nullopt;
        }
        // Rounds 20, 40, 60 and 80 are refused. WholeIn comes first so that the cast sees a small
        // whole number.
        if (!WholeIn(number, 1, 99) || static_cast<int>(number) % 20 == 0) {
            error = "round " + std::to_string(number) +
                    " is no ordinary round (1..99, not a boss round)";
            return std::nullopt;
        }
        round.round = static_cast<int>(number);
        for (const auto& w : r["waves"]) {
            auto wave = ParseWave(w, error);
            if (!wave) {
                // ParseWave knows no round number, so it is put in front here, as in "round 7:
                // radius must be from 0 to 5.2".
                error = "round " + std::to_string(round.round) + ": " + error;
                return std::nullopt;
            }
            round.waves.push_back(*wave);
        }
        rounds.push_back(std::move(round));
    }
    return rounds;
}

std::vector<SpawnDatum> Expand(const RoundDesign& round) {
    struct Timed {
        double seconds;
        SpawnDatum datum;
    };
    std::vector<Timed> all;
    for (const Wave& w : round.waves) {
        for (int i = 0; i < w.count; ++i) {
            // With at 2 and every 1.5, the third monster (i = 2) comes at 5 s, stored below as 5 /
            // 8 = 0.625: a record's time counts units of 8 seconds.
            double seconds = w.at + i * w.every;
            double angle = (w.from + i * w.step) * eng::kDeg2Rad;
            // Two decimals are plenty for a place on the floor and keep the maps readable.
            auto cm = [](double v) { return static_cast<float>(std::round(v * 100) / 100); };
            all.push_back({seconds, SpawnDatum(w.kind, static_cast<float>(seconds / 8.0),
                                               cm(w.radius * std::cos(angle)),
                                               cm(w.radius * std::sin(angle)))});
        }
    }
    // Overlapping waves are merged by time. Ties keep file order, which a plain sort would not
    // promise; the check command compares whole texts, so the order must be repeatable.
    std::stable_sort(all.begin(), all.end(),
                     [](const Timed& a, const Timed& b) { return a.seconds < b.seconds; });
    std::vector<SpawnDatum> out;
    out.reserve(all.size());
    for (auto& t : all) out.push_back(t.datum);
    return out;
}

std::string CheckRecords(const std::vector<SpawnDatum>& records) {
    std::string why = stageSaver::CheckRecords(records);
    if (!why.empty()) return why;
    for (size_t i = 0; i < records.size(); ++i) {
        const SpawnDatum& d = records[i];
        std::string where = "record " + std::to_string(i) + ": ";
        float r = std::sqrt(d.Positionx * d.Positionx + d.Positiony * d.Positiony);
        // Written as a negated range so that a NaN distance is refused as well.
        if (!(r >= kMinSpawnRadius && r <= kMaxSpawnRadius))
            return where + "place must lie on the floor, between 2 and 5.2 from the centre";
    }
    return {};
}

// FNV-1a over the bytes of the name, wrapping at 32 bits. The remainder, 0 to 52, gives keys 10 to
// 62. A change here gives maps other keys, so the shipped ones must be built again.
int KeyFor(const std::string& mapName) {
    uint32_t h = 2166136261u;
    for (unsigned char c : mapName) h = (h ^ c) * 16777619u;
    return 10 + static_cast<int>(h % 53);
}

}  // namespace stagetool
