/*
 * Keeps one copy of the settings in memory, backed by the preferences. The first Current() reads
 * and applies them; Change() cleans the volumes, replaces the copy, stores it and applies it. Each
 * application raises a counter that the HUD and the settings panel compare with the number they
 * last saw, so they need no callback.
 */
#include "game/settings/PlayerSettings.h"

#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/core/ProgramState.h"
#include "engine/input/Haptics.h"
#include "engine/render/CameraShaker.h"
#include "engine/storage/Prefs.h"
#include "game/hints/HintBook.h"
#include "game/screens/FPSDisplay.h"

namespace {

std::optional<PlayerSettings> current;
int changes = 0;

// The counter is raised, not zeroed, so a number remembered from before the reset cannot match by
// chance.
eng::ResetHook hook([] {
    current.reset();
    ++changes;
});

// The fallback of -1 lies outside the range, so a missing value fails the same test as a damaged
// one: 0.4 is kept, while 1.5 or NaN gives the default.
float Volume(const char* key, float def) {
    float v = eng::Prefs::GetFloat(key, -1);
    return std::isfinite(v) && v >= 0 && v <= 1 ? v : def;
}

// Only 0 and 1 count as stored; a 2, or the -1 of a missing key, gives the default.
bool Flag(const char* key, bool def) {
    int v = eng::Prefs::GetInt(key, -1);
    return v == 0 || v == 1 ? v == 1 : def;
}

PlayerSettings Read() {
    const PlayerSettings d;
    PlayerSettings s;
    s.music = Volume(PlayerSettings::MusicKey, d.music);
    s.effects = Volume(PlayerSettings::EffectsKey, d.effects);
    s.lefthanded = Flag(PlayerSettings::LeftHandedKey, d.lefthanded);
    s.stick = PlayerSettings::ParseStick(eng::Prefs::GetString(PlayerSettings::StickKey))
                  .value_or(d.stick);
    s.shake = Flag(PlayerSettings::ShakeKey, d.shake);
    s.haptics = Flag(PlayerSettings::HapticsKey, d.haptics);
    s.frametime = Flag(PlayerSettings::FrameTimeKey, d.frametime);
    s.hints = Flag(PlayerSettings::HintsKey, d.hints);
    return s;
}

void Write(const PlayerSettings& s) {
    eng::Prefs::Batch batch;
    eng::Prefs::SetFloat(PlayerSettings::MusicKey, s.music);
    eng::Prefs::SetFloat(PlayerSettings::EffectsKey, s.effects);
    eng::Prefs::SetInt(PlayerSettings::LeftHandedKey, s.lefthanded ? 1 : 0);
    eng::Prefs::SetString(PlayerSettings::StickKey, PlayerSettings::StickName(s.stick));
    eng::Prefs::SetInt(PlayerSettings::ShakeKey, s.shake ? 1 : 0);
    eng::Prefs::SetInt(PlayerSettings::HapticsKey, s.haptics ? 1 : 0);
    eng::Prefs::SetInt(PlayerSettings::FrameTimeKey, s.frametime ? 1 : 0);
    eng::Prefs::SetInt(PlayerSettings::HintsKey, s.hints ? 1 : 0);
}

void Apply(const PlayerSettings& s) {
    eng::Mixer::SetChannelVolume(eng::AudioChannel::Music, s.music);
    eng::Mixer::SetChannelVolume(eng::AudioChannel::Effects, s.effects);
    eng::CameraShaker::shakesEnabled = s.shake;
    eng::Haptics::SetEnabled(s.haptics);
    FPSDisplay::shown = s.frametime;
    ++changes;
}

}  // namespace

// The first call raises the version too, so callers fetch the settings before they note version();
// the other way round they would lay out once more for nothing.
const PlayerSettings& PlayerSettings::Current() {
    if (!current) {
        current = Read();
        Apply(*current);
    }
    return *current;
}

void PlayerSettings::Change(const PlayerSettings& settings) {
    PlayerSettings s = settings;
    // A volume of 1.3 becomes 1 and -0.2 becomes 0; NaN and the infinities become 1, as clamping
    // has no sensible answer for them.
    s.music = std::isfinite(s.music) ? std::fmin(std::fmax(s.music, 0.0f), 1.0f) : 1.0f;
    s.effects = std::isfinite(s.effects) ? std::fmin(std::fmax(s.effects, 0.0f), 1.0f) : 1.0f;
    // Compared before current is replaced, since afterwards the old hints value is gone. Hints
    // that were already on do not start over.
    const bool hintsBackOn = s.hints && !Current().hints;
    current = s;
    eng::Prefs::Batch batch;
    Write(s);
    if (hintsBackOn) hint_book::StartOver();
    Apply(s);
}

int PlayerSettings::version() {
    return changes;
}

const char* PlayerSettings::StickName(JoystickType type) {
    switch (type) {
        case JoystickType::Floating:
            return "floating";
        case JoystickType::Dynamic:
            return "dynamic";
        case JoystickType::Fixed:
            break;
    }
    return "fixed";
}

// Matching goes through StickName, so reading and writing share one spelling. Case counts; an
// unknown name gives nullopt, which Read turns into the default.
std::optional<JoystickType> PlayerSettings::ParseStick(std::string_view name) {
    for (JoystickType t : {JoystickType::Fixed, JoystickType::Floating, JoystickType::Dynamic})
        if (name == StickName(t)) return t;
    return std::nullopt;
}
