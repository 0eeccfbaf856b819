#include "engine/storage/Prefs.h"

#include <atomic>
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
    // The file's bytes as they were read, until a copy of them is kept: a value this
    // session cannot use as it stands is kept aside in them before anything is written.
    std::string original;
    bool originalKept = false;
};
Store store;
int batchDepth = 0;
bool heldBack = false;  // a change made inside a batch still waits for its write
// The player has been told that a write failed (once a session; the writer keeps trying).
std::atomic<bool> toldNotKept{false};

bool WriteAndTell(const std::string& path, std::string_view text,
                  std::vector<Files::Problem>& problems) {
    if (Files::WriteAllText(path, text, problems)) return true;
    if (!toldNotKept.exchange(true)) StorageNotices::Post(StorageNotice::PrefsNotKept);
    return false;
}

// The file is written off the frame thread; a restart (Reload, Reset) first waits for it.
BackgroundWriter& Writer() {
    static BackgroundWriter writer(BackgroundWriter::Mode::Background, WriteAndTell);
    return writer;
}

static ResetHook hook([] {
    Writer().Flush();
    store = Store{};
    batchDepth = 0;
    heldBack = false;
    toldNotKept = false;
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
// A whole number written as a float ("4321.0", "4.321e3") is that integer.
Json Understood(const Json& v) {
    if (IsIntValue(v)) return v.get<int>();
    if (v.is_number_float() && std::isfinite(v.get<double>())) {
        const double d = v.get<double>();
        if (d == std::trunc(d) && d >= std::numeric_limits<int>::min() &&
            d <= std::numeric_limits<int>::max())
            return static_cast<int>(d);
        return v;
    }
    if (v.is_string()) return v;
    return nullptr;
}

// Keeps the file as it was read aside (once), says why, and tells the player. Without a
// copy nothing is written over the file this session.
void KeepFileAsRead(const std::string& problem, const std::string& goingOn) {
    if (store.originalKept) return;
    store.originalKept = true;
    std::optional<std::string> kept = Files::KeepBadCopy(store.path, store.original);
    if (!kept) store.writable = false;
    Debug::LogError(
        "preferences file " + store.path + " is damaged (" + problem + "); " +
        (kept ? "kept as " + *kept : std::string("no copy could be kept, so it is left as it is")) +
        "; " + goingOn);
    StorageNotices::Post(StorageNotice::PrefsDamaged);
}

void Load(const std::string& path) {
    Writer().Flush();  // a change still on its way to this file is read back
    store = Store{};
    store.loaded = true;
    store.path = path;
    Files::ReadResult file = Files::Read(path);
    if (file.status == Files::ReadStatus::Missing) return;
    if (file.status == Files::ReadStatus::Link) {
        std::optional<std::string> aside = Files::SetLinkAside(path);
        store.writable = aside.has_value();
        Debug::LogError("preferences file " + path + " is a link, which is not followed; " +
                        (aside
                             ? "moved aside as " + *aside
                             : std::string("it could not be moved aside, so it is left as it is")) +
                        "; going on with defaults");
        StorageNotices::Post(StorageNotice::PrefsDamaged);
        return;
    }
    if (file.status == Files::ReadStatus::Unreadable) {
        store.writable = false;
        Debug::LogError("preferences file " + path +
                        " cannot be read; going on with defaults for this session and leaving "
                        "the file as it is");
        StorageNotices::Post(StorageNotice::PrefsUnreadable);
        return;
    }
    store.original = std::move(file.text);
    std::optional<Json> json = ParseJson(store.original);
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
    KeepFileAsRead(problem,
                   "going on with " + std::to_string(store.values.size()) + " readable entries");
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

// A value there is of another type than the one asked for: the file is damage as it
// stands (the player's number may be in it), so it is kept before the default is used.
template <typename Usable>
const Json* FindUsable(std::string_view key, Usable usable, const char* wanted) {
    const Json* v = Find(key);
    if (!v || usable(*v)) return v;
    // Appended piece by piece: g++ 12 warns falsely on `"\"" + std::string` at -O3.
    std::string problem(1, '"');
    problem.append(key).append("\" is not ").append(wanted);
    KeepFileAsRead(problem, "it reads as its default");
    return nullptr;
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
    const Json* v = FindUsable(
        key, [](const Json& j) { return j.is_number_integer(); }, "a whole number");
    return v ? v->get<int>() : def;
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

float Prefs::GetFloat(std::string_view key, float def) {
    const Json* v = FindUsable(
        key, [](const Json& j) { return j.is_number(); }, "a number");
    return v ? static_cast<float>(v->get<double>()) : def;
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
    const Json* v = FindUsable(
        key, [](const Json& j) { return j.is_string(); }, "a text");
    return v ? v->get<std::string>() : std::string(def);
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

void Prefs::KeepOriginal(std::string_view why) {
    Values();
    if (store.original.empty()) return;  // no file was read: nothing of the player's to keep
    KeepFileAsRead(std::string(why), "it is corrected");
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
