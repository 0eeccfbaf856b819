#pragma once
// How well the built-in player plays. `good` reads every tell and guards its footing;
// `novice` stands in for a first-time player: it sees the arena a quarter of a second late,
// never dodges or shields, goes for the nearest monster and heads back to the middle only
// once the rim is close.
#include <optional>
#include <string>

namespace autoplay {

enum class Skill { Good, Novice };

struct SkillProfile {
    int lateFrames = 0;  // it acts on what the arena looked like this many frames ago
    bool dodges = true;
    bool shields = true;
    bool picksTargets = true;   // false: always the nearest monster
    bool guardsFooting = true;  // false: back to the middle only near the rim
};

SkillProfile ProfileOf(Skill skill);
std::optional<Skill> ParseSkill(const std::string& name);
const char* SkillName(Skill skill);

}  // namespace autoplay
