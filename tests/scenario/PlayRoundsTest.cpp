// The first playable slice end to end through the console: the play scene opens on
// round 1, and scripted sticks fight through the first rounds of the shipped maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RunGame.h"

using scenario::RunGame;

TEST(PlayRounds, PlaySceneOpensOnRoundOne) {
    auto r =
        RunGame({"--headless", "--console"},
                "scene PlayScene\nframes 1\ndump\nspawn boss 99\npress skip\nseconds 3.1\ndump\n");
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    ASSERT_EQ(r.lines.size(), 7u);
    EXPECT_EQ(r.Reply(3)["error"], "no boss template 99");
    auto d = r.Reply(2);
    EXPECT_EQ(d["scene"], "PlayScene");
    EXPECT_EQ(d["game"]["StageNum"], 1);
    EXPECT_EQ(d["texts"]["RoundTXT"], "ROUND 1");
    EXPECT_EQ(d["events"]["scenes"], nlohmann::ordered_json::array({"PlayScene"}));
    EXPECT_EQ(d["player"]["HP"], d["player"]["MaxHP"]);
    EXPECT_EQ(d["mobs"].size(), 0u);  // the first slime comes a few seconds into the round
    EXPECT_GE(r.Reply(6)["mobs"].size(), 1u);
}

// Dashes in eight directions from the centre, over and over, with health held high: the
// monsters of rounds 1 to 9 walk in and are beaten or shoved off the floor.
TEST(PlayRounds, ScriptedSticksFightThroughTheFirstRounds) {
    const char* dirs[] = {"1 0",  "0.707 0.707",   "0 1",  "-0.707 0.707",
                          "-1 0", "-0.707 -0.707", "0 -1", "0.707 -0.707"};
    std::string script =
        "scene PlayScene\nseconds 16.5\npress intro\nframes 2\nset player.HP 100000\n";
    for (int i = 0; i < 1400; ++i) {
        script += std::string("stick attack ") + dirs[i % 8] +
                  "\nframes 3\nstick attack up\nframes 25\nset player.x 0\nset player.y 0\n";
        if (i % 40 == 39) script += "dump\n";
    }
    auto r = RunGame({"--headless", "--console", "--seed", "1"}, script);
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    int lastRound = 0, lastKills = 0;
    bool pickOpened = false;
    for (const std::string& line : r.lines) {
        if (line.rfind("{\"frame\"", 0) != 0) {
            ASSERT_EQ(line, R"({"ok":true})");
            continue;
        }
        auto d = nlohmann::ordered_json::parse(line);
        int round = d["game"]["StageNum"], kills = d["game"]["monsterIkilled"];
        EXPECT_GE(round, lastRound);  // rounds only grow, one at a time
        EXPECT_LE(round, lastRound + 1);
        // The kinds of rounds 1 to 14 pay one seed as each is counted. A stick tap that
        // lands on the upgrade screen's NEXT ROUND after round 14 takes the fight further,
        // to round 15's splitters, whose split takes three off the count.
        if (round <= 14) {
            EXPECT_GE(kills, lastKills);
            EXPECT_EQ(d["prefs"]["seeds"], kills);
        }
        int best = d["prefs"]["best"];  // raised as each round ends
        EXPECT_GE(best, round - 1);
        EXPECT_LE(best, round);
        // The screen is up, or a stick tap landed on one of its cards since the last dump.
        const auto& toasts = d["events"]["toasts"];
        pickOpened |= d["screens"]["WPG"].get<bool>() ||
                      std::find(toasts.begin(), toasts.end(), "Weapon Replaced!") != toasts.end();
        lastRound = round;
        lastKills = kills;
    }
    EXPECT_GE(lastRound, 9);
    EXPECT_TRUE(pickOpened) << "the weapon pick follows round 9";
}
