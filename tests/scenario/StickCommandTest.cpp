// The console's stick fingers: a stick still held when a scene is left does not stay held
// in the next one, whose sticks start untouched; every type of move stick walks, and a
// held finger comes up whatever the stick has become.
#include <gtest/gtest.h>

#include <string>

#include "RunGame.h"

using scenario::RunGame;

TEST(StickCommand, AStickHeldWhenTheSceneIsLeftIsPressedAfreshInTheNext) {
    // Past each new run's intro, whose veil would take the touches.
    const std::string script =
        "scene PlayScene\nseconds 16.5\npress intro\nframes 2\n"
        "stick move 1 0\nstick attack 0 1\nframes 5\n"
        "scene PlayScene\nseconds 16.5\npress intro\nframes 2\nweapon 0\nset player.x 0\n"
        "set player.y 0\n"
        "stick move 1 0\nframes 30\ndump\n"
        "stick move up\nstick attack -1 0\nframes 2\nstick attack up\ndump\n";
    auto r = RunGame({"--headless", "--console", "--seed", "1"}, script);
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    ASSERT_EQ(r.lines.size(), 22u);
    auto walked = r.Reply(16)["player"];
    EXPECT_GT(walked["x"].get<double>(), 1.0) << "the move stick was pressed in the new scene";
    auto dashed = r.Reply(21)["player"];
    EXPECT_TRUE(dashed["rolling"].get<bool>()) << "the attack stick was pressed and released";
    EXPECT_LT(dashed["vx"].get<double>(), 0);
}

// A floating or dynamic move stick shows its base under the finger; the console's finger
// walks with it as with the fixed one, and a finger held while the type changes still
// comes up (before, it stayed down and the character ran off the floor).
TEST(StickCommand, EachStickTypeWalksAndAFingerComesUpAfterTheTypeChanges) {
    for (const char* type : {"fixed", "floating", "dynamic"}) {
        SCOPED_TRACE(type);
        auto r = RunGame({"--headless", "--console", "--seed", "1"},
                         std::string("set setting.stick ") + type +
                             "\nscene PlayScene\nseconds 16.5\npress intro\nframes 2\n"
                             "stick move -1 0\nframes 10\ndump\n"
                             "set setting.stick " +
                             (std::string(type) == "fixed" ? "floating" : "fixed") +
                             "\nstick move up\nframes 30\ndump\n");
        ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
        ASSERT_EQ(r.lines.size(), 12u);
        EXPECT_EQ(r.lines[9], R"({"ok":true})") << "the lift";
        const double walked = r.Reply(7)["player"]["x"].get<double>();
        EXPECT_LT(walked, -0.3);
        EXPECT_DOUBLE_EQ(r.Reply(11)["player"]["x"].get<double>(), walked) << "it stopped";
    }
}

// The console's `touch ID cancel`: the system takes a finger that aims the attack stick;
// it lets go without the dash that a lift of the same finger makes.
TEST(StickCommand, ATouchCancelledOnTheAttackStickDoesNotDash) {
    const std::string setUp =
        "scene PlayScene\nseconds 16.5\npress intro\nframes 2\nweapon 0\nset player.x 0\n"
        "set player.y 0\nframes 1\n";
    auto where = RunGame({"--headless", "--console", "--seed", "1"}, setUp + "locate attack\n");
    ASSERT_EQ(where.exitStatus, 0) << where.stderrText;
    auto stick = where.Reply(where.lines.size() - 1);
    ASSERT_TRUE(stick["ok"].get<bool>());
    const std::string at =
        std::to_string(stick["x"].get<double>()) + " " + std::to_string(stick["y"].get<double>());
    const std::string below = std::to_string(stick["x"].get<double>()) + " " +
                              std::to_string(stick["y"].get<double>() + 50);
    for (const char* end : {"cancel", "up"}) {
        SCOPED_TRACE(end);
        auto r = RunGame({"--headless", "--console", "--seed", "1"},
                         setUp + "touch 5 down " + at + "\nframes 1\ntouch 5 move " + below +
                             "\nframes 1\ntouch 5 " + end + " " + below + "\nframes 2\ndump\n");
        ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
        auto player = r.Reply(r.lines.size() - 1)["player"];
        EXPECT_EQ(player["rolling"].get<bool>(), std::string(end) == "up");
    }
}
