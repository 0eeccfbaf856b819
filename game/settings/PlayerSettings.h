#pragma once
// The player's settings: the two volumes, the left-handed layout, the move stick's type,
// screen shake, haptics, the frame-time overlay and the first-run hints. Plain preferences (not
// scrambled, not part of the saved game), read on first use, applied at once on every change and
// kept across runs. A missing or damaged value (wrong type, out of range) reads as its default.
#include <optional>
#include <string>
#include <string_view>

#include "game/player/JoystickType.h"

struct PlayerSettings {
    float music = 1;    // 0..1
    float effects = 1;  // 0..1
    bool lefthanded = false;
    JoystickType stick = JoystickType::Fixed;
    bool shake = true;
    bool haptics = true;
    bool frametime = false;
    bool hints = true;  // turned back on, they teach again (HintBook.h)

    // The preference keys.
    static constexpr const char* MusicKey = "MusicVolume";
    static constexpr const char* EffectsKey = "EffectsVolume";
    static constexpr const char* LeftHandedKey = "LeftHanded";
    static constexpr const char* StickKey = "MoveStick";
    static constexpr const char* ShakeKey = "ScreenShake";
    static constexpr const char* HapticsKey = "Haptics";
    static constexpr const char* FrameTimeKey = "FrameTime";
    static constexpr const char* HintsKey = "Hints";

    // The settings in force: read from the preferences (and applied) on first use.
    static const PlayerSettings& Current();
    // Stores the settings and applies them: the mixer's channels, the camera's shakes,
    // haptics and the overlay at once; the HUD at its next frame (see version()).
    static void Change(const PlayerSettings& settings);
    // Counts the changes, so that what lays itself out by the settings sees a new one.
    static int version();

    // "fixed", "floating", "dynamic".
    static const char* StickName(JoystickType type);
    static std::optional<JoystickType> ParseStick(std::string_view name);

    bool operator==(const PlayerSettings&) const = default;
};
