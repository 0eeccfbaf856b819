// `locate` tells where a finger would press: a raw touch at the point it gives reaches
// that element, as a browser test's real touches do.
#include <gtest/gtest.h>

#include <string>

#include "RunGame.h"

using scenario::RunGame;

// Two runs are needed because a script is fixed before its program starts: the first yields the
// points, the second touches one of them. Both open the scene with the same commands, so that the
// points still hold.
TEST(LocateCommand, ATouchAtTheLocatedPointPressesTheElement) {
    auto located = RunGame({"--headless", "--console"},
                           "scene PlayScene\nframes 2\nlocate move\nlocate attack\nlocate dodge\n");
    ASSERT_EQ(located.exitStatus, 0) << located.stderrText;
    ASSERT_EQ(located.lines.size(), 5u);
    auto move = located.Reply(2), attack = located.Reply(3), dodge = located.Reply(4);
    for (const auto& reply : {move, attack, dodge}) {
        ASSERT_EQ(reply["ok"], true) << reply;
        EXPECT_GT(reply["width"].get<double>(), 0);
        EXPECT_GT(reply["height"].get<double>(), 0);
    }
    EXPECT_LT(move["x"].get<double>(), attack["x"].get<double>()) << "move on the left";
    EXPECT_GT(move["y"].get<double>(), 360) << "sticks in the lower half, y down";

    // Joins x and y with a space as the touch command takes them: 812.5 and 600 become `812.500000
    // 600.000000`.
    auto at = [](const nlohmann::json& r) {
        return std::to_string(r["x"].get<double>()) + " " + std::to_string(r["y"].get<double>());
    };
    auto pressed = RunGame({"--headless", "--console"},
                           "scene PlayScene\nframes 2\nweapon 0\n"
                           "touch 7 down " +
                               at(dodge) + "\ntouch 7 up " + at(dodge) + "\nframes 1\ndump\n");
    ASSERT_EQ(pressed.exitStatus, 0) << pressed.stderrText;
    ASSERT_EQ(pressed.lines.size(), 7u);
    // Reply 6 is the dump one frame after the finger lifts, early enough to catch the dodge still
    // running.
    auto player = pressed.Reply(6)["player"];
    EXPECT_TRUE(player["isAvoiding"].get<bool>()) << "the dodge button dodges";
    // If MaxST is 3, ST must be below 2.1, so a cost of one passes with 0.1 to spare.
    EXPECT_LT(player["ST"].get<double>(), player["MaxST"].get<double>() - 0.9) << "for a stamina";
}
