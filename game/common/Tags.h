#pragma once
// The tags objects carry; contacts and searches compare against these.
namespace Tags {
inline constexpr const char* Warrior = "Warrior";
inline constexpr const char* Mob = "Mob";
inline constexpr const char* Boss = "Boss";
inline constexpr const char* Fireball = "Fireball";
inline constexpr const char* OkZone = "OkZone";
inline constexpr const char* BadZone = "BadZone";
}  // namespace Tags
