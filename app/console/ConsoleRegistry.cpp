/*
 * Holds the handlers that other code registers at start-up and the helpers those handlers share.
 * Commands, set keys and buttons are kept by name, so registering a name again replaces the
 * earlier handler, while dump functions pile up and run in the order they were added. The helpers
 * parse numbers within limits, word the matching errors, merge fields into ordered dump sections
 * and find buttons that can be pressed.
 */
#include "app/console/ConsoleRegistry.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "app/ParseNumber.h"
#include "app/console/ConsoleTables.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"

namespace console {

Tables& tables() {
    // Built by the first call, so registrations from static initialisers work whichever file's run
    // first.
    static Tables t;
    return t;
}

void RegisterCommand(const std::string& name, CommandFn fn) {
    tables().commands[name] = std::move(fn);
}
void RegisterSetKey(const std::string& key, SetFn fn) {
    tables().setKeys[key] = std::move(fn);
}
void RegisterDump(DumpFn fn) {
    tables().dumps.push_back(std::move(fn));
}
void RegisterButton(const std::string& name, ButtonFn fn) {
    tables().buttons[name] = std::move(fn);
}

bool ParseInt(const std::string& s, long long& out) {
    return ParseIntIn(s, INT_MIN, INT_MAX, out);
}

bool ParseFloat(const std::string& s, double& out) {
    return ParseFloatIn(s, -FLT_MAX, FLT_MAX, out);
}

bool ParseIntIn(const std::string& s, long long lo, long long hi, long long& out) {
    long long v = 0;
    // Both ends of the range are allowed, and out keeps its old value on failure.
    if (!app::ParseInt(s, v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool ParseFloatIn(const std::string& s, double lo, double hi, double& out) {
    double v = 0;
    if (!app::ParseFloat(s, v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

namespace {
std::string Decimal(double v) {
    char text[32];
    // %g gives at most six significant digits and drops trailing zeros, so 100.0 reads as 100.
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}
}  // namespace

Reply IntRangeError(const std::string& what, long long lo, long long hi) {
    return Reply::Error(what + " must be a whole number from " + std::to_string(lo) + " to " +
                        std::to_string(hi));
}

Reply FloatRangeError(const std::string& what, double lo, double hi) {
    return Reply::Error(what + " must be a number from " + Decimal(lo) + " to " + Decimal(hi));
}

namespace {
// Whether a section's keys already stand as MergeSection leaves them: those of `order` in
// its order, then the others. One walk, as the dump's sections are filled in order.
bool InSectionOrder(const Json& s, std::span<const char* const> order) {
    // The place in order just past the last key matched. With order A, B, C, the keys A, C, X
    // pass: C may skip the absent B. The keys B, A fail: the search for A starts at C and misses
    // it, yet A is in order.
    size_t next = 0;
    bool othersBegan = false;
    for (auto it = s.begin(); it != s.end(); ++it) {
        const std::string& key = it.key();
        size_t r = next;
        while (r < order.size() && key != order[r]) ++r;
        if (r < order.size() && !othersBegan) {
            next = r + 1;
            continue;
        }
        if (std::find(order.begin(), order.end(), key) != order.end()) return false;
        othersBegan = true;
    }
    return true;
}
}  // namespace

void MergeSection(Json& root, const char* section, Json fields,
                  std::span<const char* const> order) {
    Json& s = root[section];
    if (!s.is_object()) s = Json::object();
    if (s.empty() && fields.is_object()) {
        s = std::move(fields);
    } else {
        // A key already in the section keeps its place and takes the new value; a new key goes to
        // the end.
        for (auto it = fields.begin(); it != fields.end(); ++it)
            s[it.key()] = std::move(it.value());
    }
    if (InSectionOrder(s, order)) return;
    // Each key's place in `order` (the others after them all, as they stood); the values
    // move into the sorted list, which then takes the section's place.
    using Items = Json::object_t::Container;
    // An ordered_json object is a vector of pairs underneath, so its items can be reached by
    // index. The keys are const, so the pairs cannot be sorted in place.
    Items& items = s.get_ref<Json::object_t&>();
    std::vector<std::pair<size_t, size_t>> placed;  // (place in order, index in items)
    placed.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string& key = items[i].first;
        // A key missing from order gets order.size(), which sorts after every named one. With
        // order A, B, the keys X, B, A give places 2, 1, 0 and end as A, B, X.
        placed.emplace_back(std::find(order.begin(), order.end(), key) - order.begin(), i);
    }
    // Must be stable: the unnamed keys share one place and have to keep their order.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Items sorted;
    sorted.reserve(items.size());
    for (const auto& [place, i] : placed)
        sorted.emplace_back(items[i].first, std::move(items[i].second));
    items.swap(sorted);
}

double ConsoleNumber(double v) {
    // A float 0.1 widens to about 0.10000000149; scaled and rounded it is 100000, which prints as
    // 0.1.
    return std::round(v * 1e6) / 1e6;
}

eng::GameObject* FindActiveButton(const std::string& objectName) {
    eng::Scene* scene = eng::Runtime::activeScene();
    if (!scene) return nullptr;
    for (auto& o : scene->objects()) {
        // A namesake that is inactive or has no usable button is passed over, so the search goes
        // on to the next one; the first that qualifies wins.
        if (o->isDestroyed() || !o->activeInHierarchy() || o->name != objectName) continue;
        auto* b = o->GetComponent<eng::Button>();
        if (b && b->isActiveAndEnabled() && b->interactable) return o.get();
    }
    return nullptr;
}

}  // namespace console
