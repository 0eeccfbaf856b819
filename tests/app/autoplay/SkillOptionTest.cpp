// `--skill` picks how well the built-in player plays; it goes with --autoplay only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

// One command line and what should come of it. The skill is compared for accepted rows only, so a
// refused row leaves it at {}.
struct SkillArgs {
    std::vector<std::string> args;
    bool accepted;
    autoplay::Skill skill;
};

TEST(SkillOption, ParsesGoodAndNoviceAndRefusesTheRest) {
    const std::vector<SkillArgs> cases = {
        {{"--autoplay"}, true, autoplay::Skill::Good},
        {{"--autoplay", "--skill", "good"}, true, autoplay::Skill::Good},
        {{"--autoplay", "--skill", "novice"}, true, autoplay::Skill::Novice},
        {{"--skill", "novice", "--autoplay", "--headless"}, true, autoplay::Skill::Novice},
        {{"--autoplay", "--skill", "expert"}, false, {}},
        {{"--autoplay", "--skill", "Novice"}, false, {}},
        {{"--autoplay", "--skill"}, false, {}},
        {{"--skill", "novice"}, false, {}},  // nothing to play
    };
    for (const SkillArgs& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        const app::ParseResult r = app::ParseOptions(c.args);
        // ASSERT, since the check below reads r.options for an accepted row and would do so on an
        // empty optional if parsing had failed.
        ASSERT_EQ(r.options.has_value(), c.accepted) << r.error;
        // A refusal must name --skill, so that an error about something else does not pass.
        if (c.accepted)
            EXPECT_EQ(r.options->skill, c.skill);
        else
            EXPECT_NE(r.error.find("--skill"), std::string::npos) << r.error;
    }
}

}  // namespace
