// The built-in player's report names what dealt each hit and each death as the game itself
// records it. Each case sets a deadly blow up through the console (one health point left,
// no shield, the character stunned so that it cannot walk out of the way) and lets the bot
// play until the result screen.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "InProcessGame.h"
#include "app/autoplay/Autoplayer.h"
#include "app/console/Console.h"
#include "engine/frame/Engine.h"

namespace {

class AutoplayDeath : public autoplay_test::InProcessGame {
  protected:
    void SetUp() override {
        StartGame(4, "ringout-autoplay-death");
        for (const char* line :
             {"scene PlayScene", "seconds 16.5", "press intro", "frames 2", "kill mobs",
              "set player.HP 1", "set player.SP 0", "set Stun 1000"})
            Send(line);
    }

    void Send(const std::string& line) {
        auto reply = nlohmann::json::parse(console_.Handle(line));
        ASSERT_TRUE(reply.value("ok", false)) << line << ": " << reply.dump();
    }

    // Plays with the bot until the result screen has been seen (at most a minute).
    autoplay::Report PlayUntilDeath() {
        autoplay::Autoplayer bot({.immortal = false, .rounds = 100, .seed = 1});
        for (int frame = 0; frame < 3600 && bot.report().deaths.empty(); ++frame) {
            bot.BeforeFrame();
            eng::Engine::Frame(1.0 / 60.0);
            bot.AfterFrame(1.0 / 60.0);
        }
        bot.Finish();
        return bot.report();
    }

    console::Console console_;
};

TEST_F(AutoplayDeath, AMonstersBulletIsNamedWithItsShooter) {
    Send("spawn mob 1 0 4");  // the kind that throws balls
    const autoplay::Report r = PlayUntilDeath();
    ASSERT_EQ(r.deaths.size(), 1u);
    EXPECT_EQ(r.deaths[0].cause, "bullet of monster 1");
    EXPECT_EQ(r.deaths[0].round, 1);
    ASSERT_FALSE(r.hits.empty());
    EXPECT_EQ(r.CauseOf(r.hits.back()), "bullet of monster 1");
    EXPECT_EQ(r.hits.back().lost, 1);
}

TEST_F(AutoplayDeath, FloorSpikesAreNamedAsATrap) {
    Send("set allstoptime 1000");  // what is left of the round's monsters stands still
    Send("spawn trap spike");      // under the character
    const autoplay::Report r = PlayUntilDeath();
    ASSERT_EQ(r.deaths.size(), 1u);
    EXPECT_EQ(r.deaths[0].cause, "trap spike");
    ASSERT_EQ(r.hits.size(), 1u);
    EXPECT_EQ(r.CauseOf(r.hits[0]), "trap spike");
}

TEST_F(AutoplayDeath, TheResultScreenOfTheClearIsNoDeath) {
    Send("set player.HP 20");
    Send("spawn boss 7");  // the last boss
    Send("frames 2");
    Send("kill bosses");
    autoplay::Autoplayer bot({.immortal = false, .rounds = 100, .seed = 1});
    for (int frame = 0; frame < 600 && !bot.done(); ++frame) {
        bot.BeforeFrame();
        eng::Engine::Frame(1.0 / 60.0);
        bot.AfterFrame(1.0 / 60.0);
    }
    EXPECT_EQ(bot.report().ending, "cleared");
    EXPECT_TRUE(bot.report().deaths.empty());
}

}  // namespace
