#pragma once
// The names of what hurts the player, as the character records them with each hit
// (MoveCharacter::lastHitBy) and the console's dump shows them: "monster 3", "boss 2",
// "bullet of monster 5", "bullet of trap gunflower", "fireball of boss 0", "hole of
// monster 4", "trap spike", "rim" (off the floor's edge into the void).
#include <string>

namespace HitSource {
inline std::string Monster(int kind) {
    return "monster " + std::to_string(kind);
}
inline std::string Boss(int code) {
    return "boss " + std::to_string(code);
}
inline std::string Trap(const char* name) {
    return std::string("trap ") + name;
}
// A thrown thing names its thrower: "bullet of monster 5"; one whose thrower is not known
// (made by a test) is just "bullet".
inline std::string Of(const char* what, const std::string& thrower) {
    return thrower.empty() ? std::string(what) : std::string(what) + " of " + thrower;
}
inline constexpr const char* Rim = "rim";
}  // namespace HitSource
