#pragma once
// The boss side of the play scene's editor data: the manager's eight boss templates (the
// queen at 5), their animator controllers, what they throw, and the boss banner.
#include <memory>
#include <vector>

#include "engine/core/Template.h"

namespace eng {
class AnimatorController;
class GameObject;
class Scene;
}  // namespace eng

class bossdetected;

namespace content {

// Boss[0] to Boss[7] in the manager's order; the balance table is in BossTemplates.cpp.
std::vector<eng::Template> BossTemplates();
// The controller of boss template `index` (0 to 7, not 5: the queen is a monster).
std::shared_ptr<const eng::AnimatorController> BossController(int index);
std::shared_ptr<const eng::AnimatorController> QueenController();

// What code 0 throws and leaves: its fireball, its gas bomb and the bomb's explosion.
eng::Template FireballTemplate();
eng::Template FireBombTemplate();
eng::Template ExplosionTemplate();
// The bullet of the bosses: bigger and brighter than a monster's.
eng::Template BossBulletTemplate();

// The queen, a standing monster with her sweeping beam (Boss[5]).
eng::Template QueenTemplate();

// Fills the inactive screen slot `slot` with the boss banner; returns its component.
bossdetected* BuildBossBanner(eng::Scene& scene, eng::GameObject* slot);

}  // namespace content
