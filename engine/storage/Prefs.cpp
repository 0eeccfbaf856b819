/*
 * Keeps the preferences in one JSON object in memory. Getters and setters alike reach it through
 * Values, which loads the file on first use or when the data directory's path has changed. Load
 * keeps the entries it understands and decides whether the file may be overwritten. A setter
 * changes the object and calls Save, which hands the complete text to the background writer, or
 * only notes the change while a Batch is open. The end of the outermost Batch then writes
 * everything at once.
 */
#include "engine/storage/Prefs.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/StorageNotices.h"

namespace eng {

namespace {

struct Store {
    bool loaded = false;
    std::string path;
    Json values = Json::object();
    // False when the file on disk holds what this session could not read (and no copy of
    // it is kept): writing would replace the player's data with defaults.
    bool writable = true;
};
Store store;
int batchDepth = 0;
bool heldBack = false;  // a change made inside a batch still waits for its write

// The file is written off the frame thread; a restart (Reload, Reset) first waits for it.
BackgroundWriter& Writer() {
    static BackgroundWriter writer;
    return writer;
}

static ResetHook hook([] {
    Writer().Flush();
    store = Store{};
    batchDepth = 0;
    heldBack = false;
});

// nlohmann keeps parsed non-negative and negative integers as different types, so each is
// range-checked in its own 64-bit form: 3000000000 exceeds 2147483647 and is refused rather than
// wrapped.
bool IsIntValue(const Json& v) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!v.is_number_integer()) return false;
    auto i = v.get<std::int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

// The stored form of an entry read from the file, or null when it is of no known type.
Json Understood(const Json& v) {
    // A parsed 3 is unsigned while SetInt stores a signed one. Rebuilding it from int gives both
    // the same type, so Set can recognise an unchanged value after a load.
    if (IsIntValue(v)) return v.get<int>();
    if (v.is_number_float() && std::isfinite(v.get<double>())) return v;
    if (v.is_string()) return v;
    return nullptr;
}

void Load(const std::string& path) {
    Writer().Flush();  // a change still on its way to this file is read back
    // Marked loaded before the read, so a missing or unreadable file is not tried again on every
    // access.
    store = Store{true, path, Json::object(), true};
    Files::ReadResult file = Files::Read(path);
    if (file.status == Files::ReadStatus::Missing) return;
    if (file.status == Files::ReadStatus::Unreadable) {
        store.writable = false;
        Debug::LogError("preferences file " + path +
                        " cannot be read; going on with defaults for this session and leaving "
                        "the file as it is");
        StorageNotices::Post(StorageNotice::PrefsUnreadable);
        return;
    }
    std::optional<Json> json = ParseJson(file.text);
    std::string problem;
    if (!json) {
        problem = "not valid JSON";
    } else if (!json->is_object()) {
        problem = "not a JSON object";
    } else {
        size_t unknown = 0;
        for (const auto& entry : json->items()) {
            Json value = Understood(entry.value());
            if (value.is_null()) {
                ++unknown;
            } else {
                store.values[entry.key()] = std::move(value);
            }
        }
        if (unknown > 0) problem = std::to_string(unknown) + " entries of no known type";
    }
    if (problem.empty()) return;
    std::optional<std::string> kept = Files::KeepBadCopy(path);
    // Without a kept copy, later changes stay in memory and Save writes nothing. From
    // {"a":1,"b":[2]}, a is loaded and b counts as one unknown entry.
    store.writable = kept.has_value();
    Debug::LogError(
        "preferences file " + path + " is damaged (" + problem + "); " +
        (kept ? "kept as " + *kept : std::string("no copy could be kept, so it is left as it is")) +
        "; going on with " + std::to_string(store.values.size()) + " readable entries");
    StorageNotices::Post(StorageNotice::PrefsDamaged);
}

Json& Values() {
    std::string path = Prefs::FilePath();
    if (!store.loaded || path != store.path) Load(path);
    return store.values;
}

const Json* Find(std::string_view key) {
    const Json& values = Values();
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

void Save() {
    if (!store.writable) return;
    if (batchDepth > 0) {
        heldBack = true;
        return;
    }
    Writer().Submit(store.path, DumpCompact(store.values));
}

void Set(std::string_view key, Json value) {
    Json& values = Values();
    auto it = values.find(key);
    // nlohmann treats integer 1 and float 1.0 as equal, so the types are compared too. Otherwise
    // SetFloat(key, 1) over a stored integer 1 would be skipped and GetFloat would go on returning
    // its default.
    if (it != values.end() && it->type() == value.type() && *it == value) return;
    values[std::string(key)] = std::move(value);
    Save();
}

}  // namespace

std::string Prefs::FilePath() {
    return Files::Combine(Files::persistentDataPath(), "prefs.json");
}

int Prefs::GetInt(std::string_view key, int def) {
    const Json* v = Find(key);
    return v && v->is_number_integer() ? v->get<int>() : def;
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

float Prefs::GetFloat(std::string_view key, float def) {
    const Json* v = Find(key);
    return v && v->is_number_float() ? static_cast<float>(v->get<double>()) : def;
}

void Prefs::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity: nlohmann would write null, and the next Load would count that
    // entry as unknown and report the file as damaged.
    if (!std::isfinite(value)) {
        Debug::LogWarning("preference " + std::string(key) + " not set: the value is not finite");
        return;
    }
    Set(key, JsonFloat(value));
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
    const Json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(def);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Prefs::GetBool(std::string_view key, bool def) {
    return GetInt(key, def ? 1 : 0) != 0;
}

void Prefs::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool Prefs::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
    Json& values = Values();
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    Save();
}

void Prefs::DeleteAll() {
    // Values also sets store.path and writable, which Save needs, so it runs even though the old
    // contents are dropped.
    Values() = Json::object();
    Save();
}

Prefs::Batch::Batch() {
    ++batchDepth;
}

Prefs::Batch::~Batch() {
    // With two nested batches the inner end takes the depth from 2 to 1 and leaves heldBack set;
    // the outer end reaches 0 and saves. The depth must drop first, or Save would hold the change
    // back again.
    if (--batchDepth > 0 || !heldBack) return;
    heldBack = false;
    Save();
}

void Prefs::Reload() {
    Writer().Flush();
    store = Store{};
}

void Prefs::Flush() {
    Writer().Flush();
}

}  // namespace eng
