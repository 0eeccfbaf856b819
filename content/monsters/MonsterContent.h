#pragma once
// The monster side of the play scene's editor data: the monster template, the twenty
// kinds' animator controllers, the pictures armed kinds carry, the hole a kind 4 monster
// opens and the bullet of kind 5 (also thrown by bosses and the gun flower).
#include <memory>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Texture.h"

namespace eng {
class AnimatorController;
}

namespace content {

eng::Template MobPrefab();
std::vector<std::shared_ptr<const eng::AnimatorController>> MobAnimatorBank();
std::vector<eng::SpriteRef> WeaponBank();
eng::Template HoleTemplate();
eng::Template BulletType2Template();
// The kind 1 monster's ball (Mob::Ball) and the dust where a monster falls (Mob::DeathEffect).
eng::Template BallTemplate();
eng::Template DeathEffectTemplate();

}  // namespace content
