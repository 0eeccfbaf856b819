// Boss rounds through the console: the round 20 boss fought down with real hits until
// round 21 loads, the two bosses of round 100 and the clear, the queen after round 60's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunGame.h"

using scenario::RunGame;

namespace {

using Json = nlohmann::ordered_json;

// The dumps among the replies, in order.
std::vector<Json> Dumps(const scenario::RunResult& r) {
    std::vector<Json> out;
    for (const std::string& line : r.lines)
        if (line.rfind("{\"frame\"", 0) == 0) out.push_back(Json::parse(line));
    return out;
}

// A new run, held by nothing, at boss round `round`.
std::string AtRound(int round) {
    return "scene PlayScene\nframes 2\npress intro\nset StageNum " + std::to_string(round) +
           "\nload " + std::to_string(round) + "\nframes 1\ndump\n";
}

}  // namespace

// The toad walks and leaps at the player, who stands below it and strikes upwards with a
// rank B sword until it falls: the round ends with the toad and round 21 begins.
TEST(BossRounds, TheRoundTwentyBossFallsToRealHitsAndRoundTwentyOneFollows) {
    std::string script = AtRound(20) + "weapon 15\nset player.HP 100000\n";
    for (int i = 0; i < 60; ++i) {
        script +=
            "set player.x 0\nset player.y -3.5\nset player.ST 3\nstick attack 0 1\nframes 3\n"
            "stick attack up\nframes 25\ndump\n";
    }
    auto r = RunGame({"--headless", "--console", "--seed", "3"}, script);
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    std::vector<Json> dumps = Dumps(r);
    ASSERT_EQ(dumps[0]["bosses"].size(), 1u);
    EXPECT_EQ(dumps[0]["bosses"][0]["code"], 0);
    EXPECT_EQ(dumps[0]["statics"]["bosscnt"], 1);
    EXPECT_TRUE(dumps[0]["screens"]["BossImg"].get<bool>());
    int lastHP = dumps[0]["bosses"][0]["HP"];
    bool recovered = false;
    size_t end = 0;
    for (size_t i = 1; i < dumps.size() && !end; ++i) {
        const Json& d = dumps[i];
        for (const Json& t : d["events"]["toasts"]) recovered |= t == "HP RECOVERED";
        if (d["game"]["StageNum"] == 21) {
            end = i;
        } else if (!d["bosses"].empty()) {
            int hp = d["bosses"][0]["HP"];
            EXPECT_LE(hp, lastHP);  // only the player's hits lower it
            lastHP = hp;
        }
    }
    ASSERT_GT(end, 0u) << "the toad never fell; its HP ended at " << lastHP;
    const Json& d = dumps[end];
    EXPECT_TRUE(recovered);
    EXPECT_EQ(d["texts"]["RoundTXT"], "ROUND 21");
    EXPECT_EQ(d["statics"]["bosscnt"], 0);
    EXPECT_GE(d["prefs"]["seeds"].get<int>(), 15);
    EXPECT_EQ(d["prefs"]["best"], 20);
    EXPECT_GE(d["mobs"].size(), 1u) << "round 21's monsters arrive";
}

TEST(BossRounds, RoundOneHundredBringsTwoBossesAndTheLastOneClearsTheGame) {
    auto r = RunGame({"--headless", "--console"},
                     AtRound(100) + "seconds 1\ndump\nkill bosses\nframes 20\ndump\nkill me\n");
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    std::vector<Json> dumps = Dumps(r);
    const Json& two = dumps[1];
    ASSERT_EQ(two["bosses"].size(), 2u);
    EXPECT_EQ(two["bosses"][0]["code"], 2);
    EXPECT_EQ(two["bosses"][1]["code"], 6);
    EXPECT_EQ(two["statics"]["bosscnt"], 2);
    EXPECT_EQ(two["game"]["StageMonsternum"], 2);
    for (const char* key :
         {"id", "code", "HP", "MAXHP", "x", "y", "isdead", "Pattern", "rolling", "Jumped"})
        EXPECT_TRUE(two["bosses"][0].contains(key)) << key;
    const Json& after = dumps[2];
    EXPECT_EQ(after["statics"]["bosscnt"], 0);
    EXPECT_TRUE(after["statics"]["isEnding"].get<bool>());
    EXPECT_TRUE(after["screens"]["ResultUI"].get<bool>());
    std::string usage = r.Reply(r.lines.size() - 1)["error"];
    EXPECT_EQ(usage.rfind("usage: kill ", 0), 0u) << usage;
    EXPECT_NE(usage.find("bosses"), std::string::npos) << usage;
}

TEST(BossRounds, TheMatriarchsDeathBringsTheQueen) {
    auto r = RunGame({"--headless", "--console"},
                     AtRound(60) + "kill bosses\nframes 5\ndump\nseconds 8\ndump\n");
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    std::vector<Json> dumps = Dumps(r);
    EXPECT_EQ(dumps[0]["bosses"][0]["code"], 5);
    const Json& queen = dumps[1];
    EXPECT_EQ(queen["objects"]["QueenMob"], 1);
    EXPECT_EQ(queen["events"]["toasts"], Json::array({"QUEEN APPEARS"}));
    EXPECT_EQ(queen["game"]["StageNum"], 60);
    int queens = 0;  // a standing monster, among round 1's that the test left
    for (const Json& m : queen["mobs"]) queens += m["MyCode"] == 18;
    EXPECT_EQ(queens, 1);
    EXPECT_EQ(dumps[2]["objects"]["QueenMob"], 1) << "she stays until she is beaten";
}
