#pragma once
// The player's pictures, drawn once per program: the character, its shield and hit flash,
// the weapons (one look per kind and rank), the beam, the bullet and the effects.
#include <cstdint>

#include "engine/render/Texture.h"

namespace content::player_art {

// The world size of weapon pictures is set by the weapon object's scale (kWeaponScale):
// their local units run five to a world unit, so the hit spark's local (-4, -0.3) lands
// at the blade's tip.
inline constexpr float kWeaponScale = 0.2f;

// Poses of the character, facing left (flipped to face right).
enum class Pose { Stand, Step, Dash, Tuck };
eng::SpriteRef Character(Pose pose = Pose::Stand);
eng::SpriteRef CharacterFlash();  // white silhouette for the hit overlay
// The player's own colour: its outline and the ring at its feet, which no monster wears.
inline constexpr uint32_t kMarkerRGB = 0x4df3ff;
// A white silhouette of the pose, wider than the picture all round, to be tinted and
// drawn behind it as an outline.
eng::SpriteRef CharacterOutline(Pose pose);
eng::SpriteRef MarkerRing();     // a ring on the floor around the character's feet
eng::SpriteRef MarkerPointer();  // a small arrow over the head, pointing down at it
eng::SpriteRef Shield();
eng::SpriteRef ShieldBubble();
eng::SpriteRef Weapon(int kind, int rank);  // points along -x, pivot at the grip
eng::SpriteRef ChargeGlow();
eng::SpriteRef Beam();
eng::SpriteRef AimLine();
eng::SpriteRef Bullet();
eng::SpriteRef DashStreak();
eng::SpriteRef ShieldBurst();
eng::SpriteRef Spark();
eng::SpriteRef Shadow();
// Stars circling over the head of a stunned character; frames 0 to kDazedFrames - 1 turn them.
constexpr int kDazedFrames = 4;
eng::SpriteRef Dazed(int frame);

}  // namespace content::player_art
