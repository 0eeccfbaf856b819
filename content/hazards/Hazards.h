#pragma once
// What the hazard templates share: their drawing orders, the pieces they are built of and
// the animation tracks and events they use.
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"

namespace eng {
class SpriteRenderer;
}

namespace content::hazards {

inline constexpr int kFloorMarkOrder = 4;  // warning marks, under everything that stands
inline constexpr int kFloorTrapOrder = 6;  // webs, spikes and the gun flower, under shadows
inline constexpr int kTrapOrder = 12;      // turrets, caution marks and the windsock
// The gun flower stands where the character starts: it shows over whoever stands on it.
inline constexpr int kStandingTrapOrder = 25;
inline constexpr int kBeamOrder = 28;  // beams, under what monsters throw
inline constexpr int kWindOrder = 40;  // the wind's streaks, over the whole arena

// A child of `parent` at its local `at`.
eng::GameObject* Child(eng::GameObject& parent, const char* name, eng::Vec3 at = {});
// A picture on `go`, drawn at `order`, starting at `alpha`.
eng::SpriteRenderer* Picture(eng::GameObject* go, eng::SpriteRef sprite, int order,
                             float alpha = 1);

// A custom track that sets the alpha of the SpriteRenderer of its target.
void SetAlpha(eng::GameObject& target, float alpha);
// An event that removes the animated object: for hazards whose animation ends their life.
eng::ClipEvent RemoveSelf(float time);

}  // namespace content::hazards
