#pragma once
// What the hazard templates share: their drawing orders and the animation tracks they use.
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace content::hazards {

inline constexpr int kFloorMarkOrder = 4;  // warning marks, under everything that stands
inline constexpr int kFloorTrapOrder = 6;  // webs and spikes, under monsters' shadows
inline constexpr int kTrapOrder = 12;      // turrets and the flower's head, over monsters
inline constexpr int kBeamOrder = 28;      // beams, under what monsters throw
inline constexpr int kWindOrder = 40;      // the wind's streaks, over the whole arena

// A custom track that sets the alpha of the SpriteRenderer of its target.
void SetAlpha(eng::GameObject& target, float alpha);
// An event that removes the animated object: for hazards whose animation ends their life.
eng::ClipEvent RemoveSelf(float time);

}  // namespace content::hazards
