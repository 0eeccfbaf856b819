// The console's side of the player's settings: `set setting.NAME VALUE` (stored and
// applied as the settings panel does), `press settings`, the dump's `settings`, and its
// `hint` while a first-run hint is on screen.
#include <functional>
#include <string>

#include "app/console/ConsoleRegistry.h"
#include "game/hints/FirstRunHints.h"
#include "game/settings/PlayerSettings.h"

namespace console {

namespace {

constexpr const char* kPrefix = "setting.";

// The step: the settings as they are then, with the one change, stored and applied.
Parsed Changing(std::function<void(PlayerSettings&)> change) {
    return Parsed::Run([change = std::move(change)] {
        PlayerSettings s = PlayerSettings::Current();
        change(s);
        PlayerSettings::Change(s);
        return Reply::Ok();
    });
}

// Every value is checked before anything is stored: a refused one leaves the settings as
// they were.
Parsed SetSetting(const std::string& key, const std::string& value) {
    const std::string name = key.substr(std::string(kPrefix).size());
    if (name == "music" || name == "effects") {
        double v = 0;
        if (!ParseFloatIn(value, 0, 1, v)) return Parsed::Refuse(FloatRangeError(key, 0, 1));
        float PlayerSettings::*field =
            name == "music" ? &PlayerSettings::music : &PlayerSettings::effects;
        return Changing(
            [field, level = static_cast<float>(v)](PlayerSettings& s) { s.*field = level; });
    }
    if (name == "lefthanded" || name == "shake" || name == "haptics" || name == "frametime" ||
        name == "hints") {
        bool PlayerSettings::*field = name == "lefthanded" ? &PlayerSettings::lefthanded
                                      : name == "shake"    ? &PlayerSettings::shake
                                      : name == "haptics"  ? &PlayerSettings::haptics
                                      : name == "hints"    ? &PlayerSettings::hints
                                                           : &PlayerSettings::frametime;
        // The switches take 0 or 1 only: "true", "2" or "1.0" are refused, not guessed at.
        if (value != "0" && value != "1") return Parsed::Refuse(key + " must be 0 or 1");
        return Changing([field, on = value == "1"](PlayerSettings& s) { s.*field = on; });
    }
    if (name == "stick") {
        auto type = PlayerSettings::ParseStick(value);
        if (!type) return Parsed::Refuse(key + " must be fixed, floating or dynamic");
        return Changing([type = *type](PlayerSettings& s) { s.stick = type; });
    }
    return Parsed::Refuse("unknown key: " + key);
}

void Dump(Json& root, const DumpSections& wanted) {
    if (wanted.Wants("hint") && !FirstRunHints::Showing().empty())
        root["hint"] = std::string(FirstRunHints::Showing());
    if (!wanted.Wants("settings")) return;
    const PlayerSettings& s = PlayerSettings::Current();
    root["settings"] = {
        {"music", ConsoleNumber(s.music)},    {"effects", ConsoleNumber(s.effects)},
        {"lefthanded", s.lefthanded ? 1 : 0}, {"stick", PlayerSettings::StickName(s.stick)},
        {"shake", s.shake ? 1 : 0},           {"haptics", s.haptics ? 1 : 0},
        {"frametime", s.frametime ? 1 : 0},   {"hints", s.hints ? 1 : 0}};
}

ConsoleRegistration settings([] {
    RegisterSetKey(kPrefix, SetSetting);
    RegisterDump(Dump);
    RegisterButton("settings", [] { return FindActiveButton("SettingsButton"); });
});

}  // namespace
}  // namespace console
