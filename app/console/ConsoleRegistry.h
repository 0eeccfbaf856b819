#pragma once
// What the console can do, contributed by each subsystem: commands, `set` keys, `press`
// buttons and the sections of `dump`. Files that contribute live beside this one and
// register at start-up with a static ConsoleRegistration.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {
class GameObject;
}

namespace console {

using Json = nlohmann::ordered_json;
using Args = std::vector<std::string>;  // the words after the command name

struct Reply {
    bool ok = true;
    std::string error;
    Json fields = nullptr;  // an object whose members follow "ok" in a successful reply
    static Reply Ok() { return {}; }
    static Reply Ok(Json fields) { return {true, {}, std::move(fields)}; }
    static Reply Error(std::string message) { return {false, std::move(message)}; }
};

// A command's words, checked: the step that carries the command out, or the reply that
// refuses it. Parsing reads the words and fixed tables only (commands, keys, buttons,
// scenes, weapon codes), never the game, so any line can be checked without a scene; what
// depends on the game (a player, a button on screen) is the step's to check. Where a reply
// names such a thing before a bad word, the step checks it first and then refuses.
struct Parsed {
    std::function<Reply()> run;  // empty when refused
    Reply refusal;
    static Parsed Run(std::function<Reply()> step) { return {std::move(step), {}}; }
    static Parsed Refuse(Reply r) { return {{}, std::move(r)}; }
    static Parsed Refuse(std::string message) { return Refuse(Reply::Error(std::move(message))); }
};

using CommandFn = std::function<Parsed(const Args&)>;
// `set KEY VALUE`; for a prefix key ("pref.") the whole key is passed.
using SetFn = std::function<Parsed(const std::string& key, const std::string& value)>;
// The top-level sections of the dump a reader asks for. `dump` asks for every one (and
// gets the state hash, which covers them all); a reader in the same process that looks
// every frame, such as the built-in player, names the few it reads and pays for no more.
class DumpSections {
  public:
    static DumpSections Every() { return DumpSections({}, true); }
    static DumpSections Only(std::initializer_list<std::string_view> names) {
        return DumpSections(names, false);
    }
    bool every() const { return every_; }
    const std::vector<std::string_view>& names() const { return names_; }  // of Only
    bool Wants(std::string_view section) const {
        return every_ || std::find(names_.begin(), names_.end(), section) != names_.end();
    }

  private:
    DumpSections(std::initializer_list<std::string_view> names, bool every)
        : names_(names), every_(every) {}
    std::vector<std::string_view> names_;
    bool every_;
};

// Fills its part of the dump: the sections of `wanted` it knows. `root` holds every
// top-level field (null until filled).
using DumpFn = std::function<void(Json& root, const DumpSections& wanted)>;
// Finds the on-screen object of a `press` button, or nullptr when it is not on screen.
using ButtonFn = std::function<eng::GameObject*()>;

void RegisterCommand(const std::string& name, CommandFn fn);
void RegisterSetKey(const std::string& keyOrPrefix, SetFn fn);
void RegisterDump(DumpFn fn);
void RegisterButton(const std::string& name, ButtonFn fn);

// Runs fn once at static-initialisation time: `static console::ConsoleRegistration r([] {...});`
struct ConsoleRegistration {
    explicit ConsoleRegistration(const std::function<void()>& fn) { fn(); }
};

// Helpers for handlers. The whole word must be the number: a NUL or any other stray byte
// refuses it. ParseInt gives only values that fit an int and ParseFloat only finite values
// that fit a float, so the handlers' casts to int and float are always defined.
bool ParseInt(const std::string& s, long long& out);
bool ParseFloat(const std::string& s, double& out);
// The same within [lo, hi]; otherwise false.
bool ParseIntIn(const std::string& s, long long lo, long long hi, long long& out);
bool ParseFloatIn(const std::string& s, double lo, double hi, double& out);
// "WHAT must be from LO to HI" (a whole number, or a number), the error for a value out
// of its range.
Reply IntRangeError(const std::string& what, long long lo, long long hi);
Reply FloatRangeError(const std::string& what, double lo, double hi);
// Writes `fields` into root[section] (made an object if it is still null), then puts the
// section's keys in the order `order` gives (DumpOrder.h); keys it does not name follow
// in place. Several subsystems fill the same section this way without wiping each
// other's fields.
void MergeSection(Json& root, const char* section, Json fields, std::span<const char* const> order);
// A float as the console prints it: rounded to six decimals, without float dust.
double ConsoleNumber(double v);
// Finds an active object by name that has a Button and is interactable, in the active scene.
eng::GameObject* FindActiveButton(const std::string& objectName);

}  // namespace console
