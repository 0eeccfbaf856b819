#pragma once
// Physics layers of what monsters are made of and throw. Monsters' detection rings and
// weapons, and the things they throw, only ever look for the player: they pass through
// each other, through monster bodies and through the player's bullets.
namespace content::MobLayers {

inline constexpr int PlayerBullet = 9;  // the player's bullets (the player's content)
inline constexpr int Sense = 10;
inline constexpr int Body = 11;
inline constexpr int Thrown = 12;
inline constexpr int Weapon = 13;

void Configure();

}  // namespace content::MobLayers
