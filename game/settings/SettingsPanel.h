#pragma once
// The settings panel, opened from the lobby and from the pause panel: every control
// changes its setting at once (stored and applied), the volume sliders are heard as they
// move, and the panel shows the settings in force, also when they change under it.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class AudioSource;
class Button;
class Slider;
class Text;
}  // namespace eng

class SettingsPanel : public eng::Component {
  public:
    struct Toggle {
        eng::Button* button = nullptr;
        eng::Text* label = nullptr;  // "ON" or "OFF"
    };
    eng::Slider* music = nullptr;
    eng::Slider* effects = nullptr;
    eng::Text* musicValue = nullptr;  // "80%"
    eng::Text* effectsValue = nullptr;
    std::array<eng::Button*, 3> stickButtons{};  // fixed, floating, dynamic
    Toggle lefthanded, shake, haptics, frametime, hints;
    // Heard while a slider moves: a sound effect, and the music where none plays.
    eng::AudioSource* musicPreview = nullptr;
    eng::AudioSource* effectsPreview = nullptr;
    eng::Color onColor, offColor;

    void Open();
    void Close();

    void Awake() override;
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void Update() override;

  private:
    void Show();
    void Hear(eng::AudioSource* preview, bool music);

    int shown_ = -1;
    double effectHeardAt_ = -1;
};
