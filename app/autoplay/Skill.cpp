/*
 * Maps a skill to its settings and to its name and back.
 */
#include "app/autoplay/Skill.h"

namespace autoplay {

SkillProfile ProfileOf(Skill skill) {
    // Good is the struct's defaults, so changing a default changes this player.
    if (skill == Skill::Good) return {};
    return {.lateFrames = 15,
            .dodges = false,
            .shields = false,
            .picksTargets = false,
            .guardsFooting = false};
}

// Case counts: "Good" gives nullopt.
std::optional<Skill> ParseSkill(const std::string& name) {
    if (name == "good") return Skill::Good;
    if (name == "novice") return Skill::Novice;
    return std::nullopt;
}

const char* SkillName(Skill skill) {
    return skill == Skill::Good ? "good" : "novice";
}

}  // namespace autoplay
