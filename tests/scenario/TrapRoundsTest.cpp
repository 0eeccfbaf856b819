// Trap rounds through the console: the round's trap and its banner, hazards that hit the
// player standing in their way, and the next round clearing the trap.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RunGame.h"

using scenario::RunGame;

namespace {

int Points(const nlohmann::ordered_json& d) {
    return d["player"]["HP"].get<int>() + d["player"]["SP"].get<int>();
}

TEST(TrapRounds, ALaserRoundPlacesItsTrapAndBannerAndTheNextRoundClearsThem) {
    auto r = RunGame({"--headless", "--console", "--seed", "3"},
                     "scene PlayScene\nframes 2\nset StageNum 5\nload 5\nframes 1\ndump\n"
                     "seconds 3.1\ndump\nset StageNum 6\nload 6\nframes 1\ndump\n"
                     "spawn trap fan\n");
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    ASSERT_EQ(r.lines.size(), 13u);
    auto placed = r.Reply(5);
    EXPECT_EQ(placed["objects"]["lasertrap"], 1);
    EXPECT_EQ(placed["screens"]["StageInfo"], true);
    EXPECT_EQ(placed["statics"]["stageInfoCode"], 1);
    EXPECT_EQ(r.Reply(7)["screens"]["StageInfo"], false) << "the banner hides after its slide";
    EXPECT_EQ(r.Reply(7)["objects"]["lasertrap"], 1);
    auto next = r.Reply(11);
    EXPECT_EQ(next["objects"]["lasertrap"], 0);
    EXPECT_EQ(next["screens"]["StageInfo"], false);
    EXPECT_EQ(r.Reply(12)["ok"], false);
}

TEST(TrapRounds, AWindRoundBlowsAndASpikeAndAWebHitAPlayerInTheirWayEvenMidDodge) {
    auto r =
        RunGame({"--headless", "--console", "--seed", "5"},
                "scene PlayScene\nframes 2\nset player.HP 50\nset StageNum 3\nload 3\n"
                "frames 2\ndump\n"
                // Spikes under the player and far from it; a dodge as they rise.
                "set player.x 0\nset player.y 0\nspawn trap spike\nspawn trap spike -4 -4\n"
                "dump\nseconds 1.0\npress dodge\nframes 3\ndump\nframes 9\ndump\n"
                // A web lands on the player.
                "seconds 1\nset player.x 0\nset player.y 0\nspawn trap web\nseconds 1\ndump\n");
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    auto wind = r.Reply(6);
    EXPECT_EQ(wind["objects"]["WindTrap"], 1);
    EXPECT_NE(wind["statics"]["windXinfluence"], 0);
    EXPECT_EQ(wind["statics"]["stageInfoCode"], 0);
    EXPECT_EQ(wind["screens"]["StageInfo"], true);

    auto before = r.Reply(11);
    EXPECT_EQ(r.Reply(15)["player"]["isAvoiding"], true);
    auto after = r.Reply(17);
    EXPECT_EQ(before["objects"]["spikeTrap"], 2);
    EXPECT_EQ(after["objects"]["spikeTrap"], 1) << "the spikes that hit are gone, the others stand";
    EXPECT_LE(Points(after), Points(before) - 1);

    auto stuck = r.Reply(23);
    bool toasted = false;
    for (const auto& t : stuck["events"]["toasts"]) toasted |= t == "STUCKED!";
    EXPECT_TRUE(toasted);
    EXPECT_GT(stuck["statics"]["Stun"].get<double>(), 0);
    EXPECT_EQ(stuck["objects"]["web"], 0);
}

// A laser round played twice from the same seed: the aim is taken in the first 3.2 s, then
// the player stands in the line of fire in one run and beside it in the other. A beam that
// finds no one burns for half a second with its window open; one that finds the player
// closes it at once, and the player loses a point.
TEST(TrapRounds, TheLaserOfItsRoundHitsAPlayerStandingInItsLineAndSparesOneBeside) {
    const std::string prefix =
        "scene PlayScene\nframes 2\nset player.HP 100\nset StageNum 5\nload 5\nseconds 3.2\ndump\n";
    const std::vector<std::string> args{"--headless", "--console", "--seed", "4"};
    auto aimRun = RunGame(args, prefix);
    ASSERT_EQ(aimRun.exitStatus, 0) << aimRun.stderrText;
    auto traps = aimRun.Reply(6)["traps"];
    ASSERT_EQ(traps.size(), 1u);
    ASSERT_EQ(traps[0]["kind"], "lasertrap");
    const double side = traps[0]["x"].get<double>() > 0 ? 1 : -1;
    const double t = traps[0]["tilt"].get<double>() * M_PI / 180;
    // The beam runs inward from the muzzle, 0.7 units in front of the turret.
    const double dx = -side * std::cos(t), dy = -std::sin(t);
    const double x = traps[0]["x"].get<double>() + dx * 6.7, y = dy * 6.7;

    struct Outcome {
        int openDumps = 0;
        int pointsLost = 0;
    };
    auto play = [&](double px, double py) {
        std::string script = prefix;
        const std::string place =
            "set player.x " + std::to_string(px) + "\nset player.y " + std::to_string(py) + "\n";
        for (int i = 0; i < 30; ++i) script += place + "frames 6\ndump\n";
        auto r = RunGame(args, script);
        EXPECT_EQ(r.exitStatus, 0) << r.stderrText;
        Outcome o;
        int first = -1, last = 0;
        for (const std::string& line : r.lines) {
            if (line.rfind("{\"frame\"", 0) != 0) continue;
            auto d = nlohmann::ordered_json::parse(line);
            int points = d["player"]["HP"].get<int>() + d["player"]["SP"].get<int>();
            if (first < 0) first = points;
            last = points;
            o.openDumps += d["statics"]["isAttackDone"] == false;
        }
        o.pointsLost = first - last;
        return o;
    };
    Outcome inLine = play(x, y);
    Outcome beside = play(x - dy * 2.5, y + dx * 2.5);
    EXPECT_GE(beside.openDumps, 4) << "the beam burnt its half second through";
    EXPECT_LE(inLine.openDumps, 1) << "the hit closed the window";
    EXPECT_GE(inLine.pointsLost, 1);
}

}  // namespace
