#pragma once
// The player side of the play scene's editor data: the character with its weapon, shield
// and effects; the HUD (health and stamina rows, the two sticks, the dodge and shield
// buttons, the weapon info banner); the weapon animator controllers; the player's bullet.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"

namespace eng {
class AnimatorController;
class Scene;
}  // namespace eng

class HudSettings;
class PadControls;

namespace content {

// The character's solid circle at its feet.
inline constexpr float kFeetRadius = 0.4f;
inline constexpr float kFeetOffsetY = -0.12f;

// The character (tag "Warrior", with MoveCharacter), at the origin. Create it before the
// game manager: the manager's start-up equips the run's weapon on it.
eng::GameObject* BuildPlayer(eng::Scene& scene);
// The HUD under `canvas`, wired to the character that BuildPlayer made; the pad and the
// layout by the settings are completed with the in-play buttons (the swap).
struct PlayerHud {
    PadControls* pad = nullptr;
    HudSettings* layout = nullptr;
};
PlayerHud BuildPlayerHud(eng::Scene& scene, eng::Transform* canvas);
// A round HUD button, `size` across, with `icon` at `iconScale` of that on its disc, centred
// `position` from the `anchor` point of `parent`: the dodge, the shield, the pause. Its
// Button stays out of the menu focus, as every control of the play does; the caller sets
// what a tap does.
eng::GameObject* BuildRoundButton(eng::Scene& scene, eng::Transform* parent,
                                  const std::string& name, eng::Vec2 anchor, eng::Vec2 position,
                                  float size, eng::SpriteRef icon, float iconScale);
// One controller per weapon kind 0-7 (GameManager::WeaponAnimatorBank).
std::vector<std::shared_ptr<const eng::AnimatorController>> WeaponAnimatorBank();
// The player's gun bullet (GameManager::BulletType3).
eng::Template BulletType3Template();

}  // namespace content
