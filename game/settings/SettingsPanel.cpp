/*
 * Connects the settings panel's controls to PlayerSettings. Awake installs the handlers; each
 * copies the current settings, alters one field and passes the whole to Change. The handlers do
 * not redraw anything: Change raises the version, and the next Update sees the difference and
 * calls Show. A change made elsewhere reaches the panel by the same path.
 */
#include "game/settings/SettingsPanel.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/settings/PlayerSettings.h"

namespace {

// A sound effect at most this often while the effects slider moves.
constexpr double kEffectEvery = 0.12;

// Takes a plain function pointer, so only lambdas without captures fit; handlers that need a value
// write the three steps out.
void Edit(void (*edit)(PlayerSettings&)) {
    PlayerSettings s = PlayerSettings::Current();
    edit(s);
    PlayerSettings::Change(s);
}

// Rounded, not cut off: 0.756 reads as 76%, not 75%.
std::string Percent(float v) {
    return std::to_string(static_cast<int>(std::lround(v * 100))) + "%";
}

}  // namespace

void SettingsPanel::Awake() {
    if (music)
        music->onValueChanged = [this](float v) {
            PlayerSettings s = PlayerSettings::Current();
            s.music = v;
            PlayerSettings::Change(s);
            // Heard after Change, when the mixer already has the new volume.
            Hear(musicPreview, true);
        };
    if (effects)
        effects->onValueChanged = [this](float v) {
            PlayerSettings s = PlayerSettings::Current();
            s.effects = v;
            PlayerSettings::Change(s);
            Hear(effectsPreview, false);
        };
    // The order must match stickButtons here and in Show. Each handler captures its own type by
    // value, because this array is gone once Awake returns.
    const JoystickType types[3] = {JoystickType::Fixed, JoystickType::Floating,
                                   JoystickType::Dynamic};
    for (size_t i = 0; i < stickButtons.size(); ++i)
        if (stickButtons[i])
            stickButtons[i]->onClick = [type = types[i]] {
                PlayerSettings s = PlayerSettings::Current();
                s.stick = type;
                PlayerSettings::Change(s);
            };
    if (lefthanded.button)
        lefthanded.button->onClick = [] {
            Edit([](PlayerSettings& s) { s.lefthanded = !s.lefthanded; });
        };
    if (shake.button)
        shake.button->onClick = [] { Edit([](PlayerSettings& s) { s.shake = !s.shake; }); };
    if (haptics.button)
        haptics.button->onClick = [] { Edit([](PlayerSettings& s) { s.haptics = !s.haptics; }); };
    if (frametime.button)
        frametime.button->onClick = [] {
            Edit([](PlayerSettings& s) { s.frametime = !s.frametime; });
        };
    if (hints.button)
        hints.button->onClick = [] { Edit([](PlayerSettings& s) { s.hints = !s.hints; }); };
}

void SettingsPanel::Open() {
    gameObject()->SetActive(true);
}

void SettingsPanel::Close() {
    gameObject()->SetActive(false);
}

// Without this a preview could play on after the panel is closed.
void SettingsPanel::OnDisable() {
    if (musicPreview) musicPreview->Stop();
    if (effectsPreview) effectsPreview->Stop();
}

void SettingsPanel::Update() {
    if (shown_ != PlayerSettings::version()) Show();
}

void SettingsPanel::Hear(eng::AudioSource* preview, bool isMusic) {
    if (!preview || !preview->isActiveAndEnabled()) return;
    if (isMusic) {
        // The game's own music is heard as it is; where none plays, a taste of it.
        if (!preview->isPlaying() && eng::Mixer::playingVoices(eng::AudioChannel::Music) == 0)
            preview->Play();
        return;
    }
    // With a sound at 10.00 s, a move at 10.05 is silent and one at 10.13 sounds; the silent move
    // still changes the volume. A negative time means none has sounded yet. Real time keeps this
    // working while the game is held.
    if (effectHeardAt_ >= 0 && eng::Time::realtime - effectHeardAt_ < kEffectEvery) return;
    effectHeardAt_ = eng::Time::realtime;
    preview->Play();
}

void SettingsPanel::Show() {
    const PlayerSettings& s = PlayerSettings::Current();
    // Noted after Current(), whose first use raises the version.
    shown_ = PlayerSettings::version();
    // Set without notifying, so that filling the panel does not run the slider handlers, which
    // would store the settings again and sound the previews.
    if (music) music->SetValueWithoutNotify(s.music);
    if (effects) effects->SetValueWithoutNotify(s.effects);
    if (musicValue) musicValue->text = Percent(s.music);
    if (effectsValue) effectsValue->text = Percent(s.effects);
    const JoystickType types[3] = {JoystickType::Fixed, JoystickType::Floating,
                                   JoystickType::Dynamic};
    for (size_t i = 0; i < stickButtons.size(); ++i)
        if (stickButtons[i])
            stickButtons[i]->normalColor = s.stick == types[i] ? onColor : offColor;
    auto show = [this](Toggle& t, bool on) {
        if (t.button) t.button->normalColor = on ? onColor : offColor;
        if (t.label) t.label->text = on ? "ON" : "OFF";
    };
    show(lefthanded, s.lefthanded);
    show(shake, s.shake);
    show(haptics, s.haptics);
    show(frametime, s.frametime);
    show(hints, s.hints);
}
