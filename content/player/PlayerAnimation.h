#pragma once
// The animator controllers of the character, its hit flash, its effects and its bullet.
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace content::player_anim {

// "Move", "Attacked", "Roll", "Realroll": the character's poses and tints.
std::shared_ptr<const eng::AnimatorController> Character();
// Trigger "Attacked": two white blinks over the character.
std::shared_ptr<const eng::AnimatorController> HitFlash();
// The outline behind the character: its pose and facing, in the marker colour.
std::shared_ptr<const eng::AnimatorController> Outline();
// The ring at the character's feet, pulsing gently.
std::shared_ptr<const eng::AnimatorController> MarkerRing();
// The arrow over the character's head, bobbing.
std::shared_ptr<const eng::AnimatorController> MarkerPointer();
// Trigger "Pop": the bullet bursts and fades.
std::shared_ptr<const eng::AnimatorController> BulletPop();
// A one-shot effect that grows from `scaleFrom` to `scaleTo` while it fades out over
// `seconds`, then removes its object.
std::shared_ptr<const eng::AnimatorController> FadeOut(float seconds, float scaleFrom,
                                                       float scaleTo);

}  // namespace content::player_anim
