// `locate` tells where a finger would press: a raw touch at the point it gives reaches
// that element, as a browser test's real touches do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "RunGame.h"

using scenario::RunGame;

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

    auto at = [](const nlohmann::json& r) {
        return std::to_string(r["x"].get<double>()) + " " + std::to_string(r["y"].get<double>());
    };
    auto pressed = RunGame({"--headless", "--console"},
                           "scene PlayScene\nseconds 16.5\npress intro\nframes 2\nweapon 0\n"
                           "touch 7 down " +
                               at(dodge) + "\ntouch 7 up " + at(dodge) + "\nframes 1\ndump\n");
    ASSERT_EQ(pressed.exitStatus, 0) << pressed.stderrText;
    ASSERT_EQ(pressed.lines.size(), 9u);
    auto player = pressed.Reply(8)["player"];
    EXPECT_TRUE(player["isAvoiding"].get<bool>()) << "the dodge button dodges";
    EXPECT_LT(player["ST"].get<double>(), player["MaxST"].get<double>() - 0.9) << "for a stamina";
}

// On an upright screen the HUD lays out upright: the located places and sizes are still
// canvas points, and a touch there presses the element; sizes on the screen are those of
// the upright layout, as large as sideways on a screen as wide as this one is tall.
TEST(LocateCommand, OnAnUprightScreenTheLocatedPointStillPressesTheElement) {
    struct Screen {
        const char* size;
        double pixelsPerUnit;  // of the HUD
    } screens[] = {{"1280x720", 1}, {"720x1280", 1}, {"1080x2340", 1.5}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.size);
        const std::string screen = std::string("set screen ") + s.size + "\n";
        auto located = RunGame({"--headless", "--console"},
                               screen + "scene PlayScene\nframes 2\nlocate dodge\nlocate move\n");
        ASSERT_EQ(located.exitStatus, 0) << located.stderrText;
        ASSERT_EQ(located.lines.size(), 5u);
        auto dodge = located.Reply(3), move = located.Reply(4);
        ASSERT_EQ(dodge["ok"], true) << dodge;
        ASSERT_EQ(move["ok"], true) << move;
        // Canvas points are the landscape reference's: 1280 across a wide screen, 720 down.
        int w = 0, h = 0;
        ASSERT_EQ(std::sscanf(s.size, "%dx%d", &w, &h), 2);
        const double pointPixels = std::min(w / 1280.0, h / 720.0);
        EXPECT_NEAR(dodge["width"].get<double>() * pointPixels, 116 * s.pixelsPerUnit, 0.01);
        EXPECT_NEAR(move["width"].get<double>() * pointPixels, 250 * s.pixelsPerUnit, 0.01);

        auto at = [](const nlohmann::json& r) {
            return std::to_string(r["x"].get<double>()) + " " +
                   std::to_string(r["y"].get<double>());
        };
        auto pressed = RunGame({"--headless", "--console"},
                               screen +
                                   "scene PlayScene\nseconds 16.5\npress intro\nframes 2\n"
                                   "weapon 0\ntouch 7 down " +
                                   at(dodge) + "\ntouch 7 up " + at(dodge) +
                                   "\nframes 1\ndump\nstick move 1 0\nseconds 0.5\ndump\n");
        ASSERT_EQ(pressed.exitStatus, 0) << pressed.stderrText;
        ASSERT_EQ(pressed.lines.size(), 13u);
        EXPECT_TRUE(pressed.Reply(9)["player"]["isAvoiding"].get<bool>()) << "the dodge dodges";
        EXPECT_GT(pressed.Reply(12)["player"]["x"].get<double>(),
                  pressed.Reply(9)["player"]["x"].get<double>() + 0.5)
            << "the move stick, held to the right, walks right";
    }
}
