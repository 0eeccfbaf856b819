// The built-in player in a round set up through the console: a crowd that pins the
// character against the rim does not carry it over, of the two skills only `good` dodges a
// strike it sees coming, and the boss that never walks is beaten down where a shove left it,
// at the rim.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay/Autoplayer.h"
#include "app/console/Console.h"
#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/frame/Engine.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "game/boss/Boss.h"
#include "tests/support/EngineTest.h"

namespace {

class BotPlay : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Random::InitState(4);
        eng::Engine::Init();
        static const bool contentReady = (content::Init(), true);
        (void)contentReady;
        eng::Files::SetDataDir(testing::TempDir() + "ringout-bot-play-" + std::to_string(getpid()));
        eng::Prefs::DeleteAll();
        for (const char* line : {"scene PlayScene", "seconds 16.5", "press intro", "frames 2",
                                 "kill mobs", "frames 2"})
            Send(line);
    }

    void Send(const std::string& line) {
        auto reply = nlohmann::json::parse(console_.Handle(line));
        ASSERT_TRUE(reply.value("ok", false)) << line << ": " << reply.dump();
    }

    // Plays `seconds` with the bot; every line it sends is kept in `sent`.
    autoplay::Report Play(autoplay::Skill skill, double seconds, bool immortal = false) {
        autoplay::Autoplayer bot({.immortal = immortal, .seed = 3, .skill = skill});
        bot.SetCommandListener([this](const std::string& line) { sent.push_back(line); });
        for (int frame = 0; frame < seconds * 60 && !bot.done(); ++frame) {
            bot.BeforeFrame();
            eng::Engine::Frame(1.0 / 60.0);
            bot.AfterFrame(1.0 / 60.0);
        }
        bot.Finish();
        return bot.report();
    }

    bool Pressed(const std::string& button) const {
        return std::find(sent.begin(), sent.end(), "press " + button) != sent.end();
    }

    console::Console console_;
    std::vector<std::string> sent;
};

struct PinCase {
    const char* name;
    int kind;
    float x, y;      // where the character stands, near the rim
    float inX, inY;  // a unit step towards the centre: the crowd stands there
};

class BotPinned : public BotPlay, public testing::WithParamInterface<PinCase> {};

TEST_P(BotPinned, ACrowdOnItsInnerSideDoesNotCarryItOverTheRim) {
    const PinCase& c = GetParam();
    Send("set player.HP 20");  // it lives through the hits; only the rim is in question
    Send("set player.x " + std::to_string(c.x));
    Send("set player.y " + std::to_string(c.y));
    Send("set player.ST 0");  // no dash and no dodge to start with: it must step out
    const float across[2] = {-c.inY, c.inX};
    for (int i = 0; i < 5; ++i) {
        const float in = 1.2f + 0.4f * static_cast<float>(i % 2);
        const float side = (static_cast<float>(i) - 2.0f) * 0.8f;
        Send("spawn mob " + std::to_string(c.kind) + " " +
             std::to_string(c.x + c.inX * in + across[0] * side) + " " +
             std::to_string(c.y + c.inY * in + across[1] * side));
    }
    const autoplay::Report r = Play(autoplay::Skill::Good, 15);
    for (const auto& hit : r.hits) EXPECT_NE(r.CauseOf(hit), "rim") << "frame " << hit.frame;
    EXPECT_TRUE(r.deaths.empty());
}

INSTANTIATE_TEST_SUITE_P(Crowds, BotPinned,
                         testing::Values(PinCase{"SlimesBelowTheTopRim", 0, 0, 6.6f, 0, -1},
                                         PinCase{"MitesInsideTheLeftRim", 12, -5.9f, 0.7f, 1, 0},
                                         PinCase{"RamsInsideTheRightRim", 9, 5.9f, 0.7f, -1, 0}),
                         [](const testing::TestParamInfo<PinCase>& info) {
                             return std::string(info.param.name);
                         });

struct SkillCase {
    autoplay::Skill skill;
    bool dodges;
};

class BotSkill : public BotPlay, public testing::WithParamInterface<SkillCase> {};

TEST_P(BotSkill, OnlyTheGoodPlayerDodgesAStrikeItSeesComing) {
    // No shield points: every hit costs health, so a strike is worth a dodge. The mite
    // stands between the character and the rim, where a dash at it could run off the floor,
    // and its lunge reaches further than a step takes the character.
    Send("set player.SP 0");
    Send("set player.HP 20");
    Send("set player.x 0");
    Send("set player.y 4.8");
    Send("spawn mob 12 0 6.3");
    Play(GetParam().skill, 4);
    EXPECT_EQ(Pressed("dodge"), GetParam().dodges);
    if (!GetParam().dodges) {
        EXPECT_FALSE(Pressed("shield"));
    }
}

INSTANTIATE_TEST_SUITE_P(Skills, BotSkill,
                         testing::Values(SkillCase{autoplay::Skill::Good, true},
                                         SkillCase{autoplay::Skill::Novice, false}),
                         [](const testing::TestParamInfo<SkillCase>& info) {
                             return std::string(autoplay::SkillName(info.param.skill));
                         });

TEST_F(BotPlay, TheBossThatNeverWalksIsBeatenDownAtTheRim) {
    // Shoved to the edge it stays there; a dash that misses it there would run off the
    // floor, but one at a body that never moves cannot miss.
    Send("spawn boss 2");
    Boss* boss = eng::Runtime::activeScene()->FindObjectOfType<Boss>();
    ASSERT_NE(boss, nullptr);
    boss->transform()->SetPosition({0.17f, -5.98f, 0});
    Send("set player.x 0");
    Send("set player.y -2");
    const int hp = boss->HP;
    Play(autoplay::Skill::Good, 30, true);
    boss = eng::Runtime::activeScene()->FindObjectOfType<Boss>();
    ASSERT_NE(boss, nullptr);
    EXPECT_LT(boss->HP, hp - 50) << "half a minute by a boss that cannot move";
}

}  // namespace
