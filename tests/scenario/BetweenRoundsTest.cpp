// The screens between and around the rounds through the console: a run from round 1 that
// picks a weapon after round 9 and upgrades it after round 14; a save at a save point
// continued from the lobby, and one refused too early; a fallen player's continue.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "RunGame.h"

using scenario::RunGame;
using Json = nlohmann::ordered_json;

namespace {

// Plays whole stretches of the game by console script and checks the state it dumps between
// rounds. Each test hands its script to one RunGame call and asserts the exit status before it
// reads the replies. This function keeps the replies that begin with a frame key, so
// acknowledgements drop out and the nth entry answers the nth dump command. The tests lean on that
// order, comparing a dump from before a press with one from after it.
std::vector<Json> Dumps(const scenario::RunResult& r) {
    std::vector<Json> out;
    for (const std::string& line : r.lines)
        if (line.rfind("{\"frame\"", 0) == 0) out.push_back(Json::parse(line));
    return out;
}

// Codes 0 to 9 give 0, 15 gives 1 and 21 gives 2. Division truncates toward zero, so an empty
// slot's -1 gives 0 as well; callers need a filled slot.
int Rank(int code) {
    return code / 10;
}

TEST(BetweenRounds, ARunPicksAfterRoundNineAndUpgradesAfterRoundFourteen) {
    // Each pass kills what is on the floor; the pick and upgrade buttons answer only while
    // their screen is up.
    std::string script = "scene PlayScene\nseconds 16.5\npress intro\nframes 2\nset seeds 500\n";
    // Each pass dumps twice, before and after the three presses, which is why the loop below walks
    // the dumps in pairs. HP is set back to 3 each time to keep the player alive through the long
    // run.
    for (int i = 0; i < 160; ++i)
        script +=
            "seconds 2\nset player.HP 3\nkill mobs\nframes 61\ndump\npress pick1\npress upgrade0\n"
            "press upgradedone\ndump\n";
    auto r = RunGame({"--headless", "--console", "--seed", "5"}, script);
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    std::vector<Json> d = Dumps(r);
    int round = 1;
    bool picked = false, upgraded = false;
    for (size_t i = 0; i + 1 < d.size(); i += 2) {
        const Json& before = d[i];
        const Json& after = d[i + 1];
        int now = before["game"]["StageNum"];
        ASSERT_GE(now, round);
        ASSERT_LE(now, round + 1) << "rounds come one at a time";
        round = after["game"]["StageNum"];
        if (before["screens"]["WPG"].get<bool>()) {
            ASSERT_EQ(now, 9);
            // The middle card goes to its slot, and the next round loads.
            std::string text = before["texts"]["cards"][1];
            int slot = text.find("Short-Range") != std::string::npos ? 0 : 1;
            // Skips the four characters of "ATK " and stops at the first non-digit, so "ATK 20 |
            // Short-Range" gives 20. The prefix is rebuilt from that number below to prove the
            // layout.
            int attack = std::stoi(text.substr(4));
            int code = after["game"]["MyWeapon"][slot][0];
            EXPECT_NE(code, -1);
            EXPECT_EQ(text.rfind("ATK " + std::to_string(attack) + " | ", 0), 0u);
            EXPECT_EQ(after["game"]["StageNum"], 10);
            EXPECT_FALSE(after["screens"]["WPG"].get<bool>());
            EXPECT_NE(std::find(after["events"]["toasts"].begin(), after["events"]["toasts"].end(),
                                "Weapon Replaced!"),
                      after["events"]["toasts"].end());
            picked = true;
        }
        if (before["screens"]["WUUI"].get<bool>()) {
            ASSERT_EQ(now, 14);
            ASSERT_TRUE(picked);
            int code = before["game"]["MyWeapon"][0][0];
            int seeds = before["prefs"]["seeds"];
            const std::string price = before["texts"]["upgradeCosts"][0];
            // Zero stands for nothing to buy: weapon 5 costs 30 and becomes 15, weapon 15 costs
            // 100 and becomes 25, and a higher one shows a dash and keeps its code and the seeds.
            int paid = Rank(code) == 0 ? 30 : Rank(code) == 1 ? 100 : 0;
            EXPECT_EQ(price, paid ? "X " + std::to_string(paid) : std::string("-"));
            EXPECT_EQ(before["texts"]["upgradeCards"][0].get<std::string>().rfind("ATK ", 0), 0u);
            EXPECT_EQ(after["game"]["MyWeapon"][0][0], paid ? code + 10 : code);
            EXPECT_EQ(after["prefs"]["seeds"], seeds - paid);
            EXPECT_EQ(after["game"]["StageNum"], 15);
            EXPECT_FALSE(after["screens"]["WUUI"].get<bool>());
            upgraded = true;
        }
    }
    // The checks above run only when a screen is up, so without these two a run that met neither
    // would pass.
    EXPECT_TRUE(picked);
    EXPECT_TRUE(upgraded);
    EXPECT_GE(round, 15);
}

TEST(BetweenRounds, SaveAtASavePointAndContinueFromTheLobby) {
    // Five dumps, in order: the save refused in round 5, the pause panel after going back, round
    // 11 before its save, the scene after that save, and the continued run, whose weapons must
    // equal the third dump's. The continue flag is set directly in the prefs before the scene
    // loads.
    auto r = RunGame({"--headless", "--console", "--seed", "2"},
                     "scene PlayScene\nseconds 16.5\npress intro\nframes 2\nset StageNum 5\n"
                     "press pause\npress save\ndump\n"
                     "press back\ndump\npress resume\n"
                     "set StageNum 11\nload 11\nframes 2\ndump\npress pause\npress save\nframes 1\n"
                     "dump\nset pref.isContinue 1\nscene PlayScene\nframes 1\ndump\n");
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    std::vector<Json> d = Dumps(r);
    ASSERT_EQ(d.size(), 5u);
    EXPECT_TRUE(d[0]["screens"]["ForceQuitUI"].get<bool>()) << "round 5 is too early";
    EXPECT_TRUE(d[0]["game"]["isPaused"].get<bool>());
    EXPECT_FALSE(d[0]["saveFile"].get<bool>());
    EXPECT_FALSE(d[1]["screens"]["ForceQuitUI"].get<bool>());
    EXPECT_TRUE(d[1]["screens"]["Pause"].get<bool>()) << "back to the pause panel";
    EXPECT_TRUE(d[1]["game"]["isPaused"].get<bool>());

    EXPECT_EQ(d[3]["scene"], "Setting");
    EXPECT_TRUE(d[3]["saveFile"].get<bool>());
    EXPECT_EQ(d[4]["game"]["StageNum"], 11);
    EXPECT_EQ(d[4]["game"]["MyWeapon"], d[2]["game"]["MyWeapon"]);
    EXPECT_FALSE(d[4]["saveFile"].get<bool>()) << "a continued run consumes the file";
}

TEST(BetweenRounds, AFallenPlayerWithThirtySeedsContinuesInTheSameRound) {
    // The seeds stand on either side of the price: at 29 the press leaves the result screen up, at
    // 30 it takes them all and revives the player with full HP in round 6.
    auto r = RunGame({"--headless", "--console"},
                     "scene PlayScene\nframes 2\nset StageNum 6\nload 6\nframes 30\n"
                     "set seeds 29\nset player.HP 0\nseconds 1.1\npress continue\ndump\n"
                     "set seeds 30\npress continue\nframes 2\ndump\n");
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    std::vector<Json> d = Dumps(r);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_TRUE(d[0]["screens"]["ResultUI"].get<bool>());
    EXPECT_TRUE(d[0]["screens"]["CashObj"].get<bool>());
    EXPECT_EQ(d[0]["timeScale"], 0.0);
    EXPECT_EQ(d[0]["texts"]["Stage"], "6");
    EXPECT_FALSE(d[1]["screens"]["ResultUI"].get<bool>());
    EXPECT_EQ(d[1]["prefs"]["seeds"], 0);
    EXPECT_EQ(d[1]["player"]["HP"], d[1]["player"]["MaxHP"]);
    EXPECT_EQ(d[1]["game"]["StageNum"], 6);
    EXPECT_EQ(d[1]["texts"]["RoundTXT"], "CONTINUE");
    EXPECT_FALSE(d[1]["game"]["isPaused"].get<bool>());
}

}  // namespace
