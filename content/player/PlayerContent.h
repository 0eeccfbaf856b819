#pragma once
// The player side of the play scene's editor data: the character with its weapon, shield
// and effects; the HUD (health and stamina rows, the two sticks, the dodge and shield
// buttons, the weapon info banner); the weapon animator controllers; the player's bullet.
#include <memory>
#include <vector>

#include "engine/core/Template.h"

namespace eng {
class AnimatorController;
class Scene;
}  // namespace eng

namespace content {

// The character's solid circle at its feet.
inline constexpr float kFeetRadius = 0.4f;
inline constexpr float kFeetOffsetY = -0.12f;

// The character (tag "Warrior", with MoveCharacter), at the origin. Create it before the
// game manager: the manager's start-up equips the run's weapon on it.
eng::GameObject* BuildPlayer(eng::Scene& scene);
// The HUD under `canvas`, wired to the character that BuildPlayer made.
void BuildPlayerHud(eng::Scene& scene, eng::Transform* canvas);
// One controller per weapon kind 0-7 (GameManager::WeaponAnimatorBank).
std::vector<std::shared_ptr<const eng::AnimatorController>> WeaponAnimatorBank();
// The player's gun bullet (GameManager::BulletType3).
eng::Template BulletType3Template();

}  // namespace content
