/*
 * Turns the records book into JSON and back. Reading goes field by field: a value that fails its
 * check leaves the default in place and clears a running flag, while the fields after it are still
 * read. That flag, inverted, becomes the damaged mark of the result. The key names in the writer
 * and the reader must stay the same, since a key that is written but not recognised would mark the
 * next read as damaged.
 */
#include "game/records/RecordsBook.h"

#include <cmath>
#include <limits>

#include "engine/storage/Json.h"

namespace records {

namespace {

using Json = nlohmann::ordered_json;

// A count: a whole, non-negative number that fits an int.
bool ReadCount(const Json& j, int& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // NaN fails every comparison, so `!(d >= 0)` refuses it where `d < 0` would not. The range is
    // checked before the cast because converting a double that does not fit an int is undefined.
    // 3.0 passes; 3.5 and -1 do not.
    if (!(d >= 0) || d > std::numeric_limits<int>::max() || std::floor(d) != d) return false;
    out = static_cast<int>(d);
    return true;
}

// Seconds: a finite number, -1 meaning none where `noneAllowed`.
bool ReadSeconds(const Json& j, double& out, bool noneAllowed) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    if (!std::isfinite(d)) return false;
    if (d < 0 && !(noneAllowed && d == -1)) return false;
    out = d;
    return true;
}

// A shorter array is accepted and the counters past its end keep their values; a longer one is
// refused before anything is copied.
template <size_t N>
bool ReadCounts(const Json& j, std::array<int, N>& out) {
    if (!j.is_array() || j.size() > N) return false;
    bool whole = true;
    // The read stands left of `&&` so that it still runs after an earlier failure; the other way
    // round, one bad element would stop the rest from being read.
    for (size_t i = 0; i < j.size(); ++i) whole = ReadCount(j[i], out[i]) && whole;
    return whole;
}

// Checks the shape, not the calendar. The fixed width and leading zeros make text order the same
// as date order.
bool IsDate(const std::string& s) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// An absent key is not damage and keeps its default. On false, `out` may be partly filled, so the
// caller drops the day.
bool ReadDay(const Json& j, DayRecord& out) {
    if (!j.is_object()) return false;
    bool whole = true;
    for (const auto& [key, value] : j.items()) {
        if (key == "attempts")
            whole = ReadCount(value, out.attempts) && whole;
        else if (key == "best")
            whole = ReadCount(value, out.best) && whole;
        else if (key == "seconds")
            whole = ReadSeconds(value, out.seconds, true) && whole;
        else
            whole = false;
    }
    return whole;
}

}  // namespace

Json RecordsBook::ToJson() const {
    Json daysJson = Json::object();
    for (const auto& [date, day] : days)
        daysJson[date] = {{"attempts", day.attempts}, {"best", day.best}, {"seconds", day.seconds}};
    Json deathsJson = Json::object();
    for (const auto& [cause, count] : deaths) deathsJson[cause] = count;
    return {{"runsStarted", runsStarted},
            {"bestRound", bestRound},
            {"clears", clears},
            {"fastestClear", fastestClear},
            {"monsters", monsters},
            {"bosses", bosses},
            {"deaths", deathsJson},
            {"seedsEarned", seedsEarned},
            {"secondsPlayed", secondsPlayed},
            {"days", daysJson}};
}

// The map is sorted by date text, so begin() is the oldest day: with 32 days, the first two go.
void RecordsBook::ForgetOldDays() {
    while (days.size() > static_cast<size_t>(kDaysKept)) days.erase(days.begin());
}

ReadBook ParseRecords(std::string_view text) {
    ReadBook read;
    std::optional<Json> json = eng::ParseJson(text);
    if (!json || !json->is_object()) {
        read.damaged = true;
        return read;
    }
    RecordsBook& b = read.book;
    bool whole = true;
    for (const auto& [key, value] : json->items()) {
        if (key == "runsStarted")
            whole = ReadCount(value, b.runsStarted) && whole;
        else if (key == "bestRound")
            whole = ReadCount(value, b.bestRound) && whole;
        else if (key == "clears")
            whole = ReadCount(value, b.clears) && whole;
        else if (key == "fastestClear")
            whole = ReadSeconds(value, b.fastestClear, true) && whole;
        else if (key == "monsters")
            whole = ReadCounts(value, b.monsters) && whole;
        else if (key == "bosses")
            whole = ReadCounts(value, b.bosses) && whole;
        else if (key == "seedsEarned")
            whole = ReadCount(value, b.seedsEarned) && whole;
        else if (key == "secondsPlayed")
            whole = ReadSeconds(value, b.secondsPlayed, false) && whole;
        else if (key == "deaths" && value.is_object()) {
            for (const auto& [cause, count] : value.items()) {
                int n = 0;
                if (ReadCount(count, n))
                    b.deaths[cause] = n;
                else
                    whole = false;
            }
        } else if (key == "days" && value.is_object()) {
            for (const auto& [date, day] : value.items()) {
                DayRecord d;
                if (IsDate(date) && ReadDay(day, d))
                    b.days[date] = d;
                else
                    whole = false;
            }
        } else {
            // Also reached when "deaths" or "days" is not an object, because that test is part of
            // their conditions.
            whole = false;
        }
    }
    b.ForgetOldDays();
    read.damaged = !whole;
    return read;
}

}  // namespace records
