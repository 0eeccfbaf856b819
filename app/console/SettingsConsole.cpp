// The console's side of the player's settings: `set setting.NAME VALUE` (stored and
// applied as the settings panel does), `press settings`, and the dump's `settings`.
#include <string>

#include "app/console/ConsoleRegistry.h"
#include "game/settings/PlayerSettings.h"

namespace console {

namespace {

constexpr const char* kPrefix = "setting.";

// The switches take 0 or 1 only: "true", "2" or "1.0" are refused, not guessed at.
bool Flag(const std::string& v, bool& out) {
    if (v != "0" && v != "1") return false;
    out = v == "1";
    return true;
}

// Every value is checked before anything is stored: a refused one leaves the settings as
// they were.
Reply SetSetting(const std::string& key, const std::string& value) {
    const std::string name = key.substr(std::string(kPrefix).size());
    PlayerSettings s = PlayerSettings::Current();
    if (name == "music" || name == "effects") {
        double v = 0;
        if (!ParseFloatIn(value, 0, 1, v)) return FloatRangeError(key, 0, 1);
        (name == "music" ? s.music : s.effects) = static_cast<float>(v);
    } else if (name == "lefthanded" || name == "shake" || name == "haptics" ||
               name == "frametime") {
        bool& field = name == "lefthanded" ? s.lefthanded
                      : name == "shake"    ? s.shake
                      : name == "haptics"  ? s.haptics
                                           : s.frametime;
        if (!Flag(value, field)) return Reply::Error(key + " must be 0 or 1");
    } else if (name == "stick") {
        auto type = PlayerSettings::ParseStick(value);
        if (!type) return Reply::Error(key + " must be fixed, floating or dynamic");
        s.stick = *type;
    } else {
        return Reply::Error("unknown key: " + key);
    }
    PlayerSettings::Change(s);
    return Reply::Ok();
}

void Dump(Json& root) {
    const PlayerSettings& s = PlayerSettings::Current();
    root["settings"] = {
        {"music", ConsoleNumber(s.music)},    {"effects", ConsoleNumber(s.effects)},
        {"lefthanded", s.lefthanded ? 1 : 0}, {"stick", PlayerSettings::StickName(s.stick)},
        {"shake", s.shake ? 1 : 0},           {"haptics", s.haptics ? 1 : 0},
        {"frametime", s.frametime ? 1 : 0}};
}

ConsoleRegistration settings([] {
    RegisterSetKey(kPrefix, SetSetting);
    RegisterDump(Dump);
    RegisterButton("settings", [] { return FindActiveButton("SettingsButton"); });
});

}  // namespace
}  // namespace console
