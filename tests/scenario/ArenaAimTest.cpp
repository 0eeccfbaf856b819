// The arena's aim area answers to the mouse alone: a finger on the floor away from the
// sticks neither attacks nor turns the attack of a held stick.
#include <gtest/gtest.h>

#include <string>

#include "RunGame.h"

using scenario::RunGame;

namespace {

// The play scene with the lance, the character at the centre of the floor, at full stamina.
const std::string kSetUp =
    "scene PlayScene\nframes 2\nweapon 0\nset player.x 0\nset player.y 0\nframes 1\n";
constexpr size_t kSetUpReplies = 6;

TEST(ArenaAim, AFingerOnTheFloorDoesNotAttackTheMouseDoes) {
    // The canvas point (640, 120) is on the floor straight above the character.
    const std::string script = kSetUp +
                               "touch 3 down 640 120\nframes 1\ntouch 3 up 640 120\nframes 2\n"
                               "dump\n"
                               "mouse down 640 120\nframes 1\nmouse up 640 120\nframes 1\ndump\n";
    auto r = RunGame({"--headless", "--console"}, script);
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    ASSERT_EQ(r.lines.size(), kSetUpReplies + 10);
    auto afterFinger = r.Reply(kSetUpReplies + 4)["player"];
    EXPECT_FALSE(afterFinger["rolling"].get<bool>());
    EXPECT_EQ(afterFinger["ST"].get<double>(), 3.0) << "no stamina spent on an attack";
    auto afterMouse = r.Reply(kSetUpReplies + 9)["player"];
    EXPECT_TRUE(afterMouse["rolling"].get<bool>()) << "a mouse click in the arena attacks";
    EXPECT_GT(afterMouse["vy"].get<double>(), 0) << "towards the pointer, up the screen";
}

TEST(ArenaAim, ASecondFingerDoesNotTurnTheHeldAttackStick) {
    // Aim left with the stick; a second finger lands and drags to the right of the character.
    const std::string script = kSetUp +
                               "stick attack -1 0\nframes 1\n"
                               "touch 4 down 1000 340\nframes 1\ntouch 4 move 1010 300\nframes 1\n"
                               "stick attack up\ntouch 4 up 1010 300\nframes 1\ndump\n";
    auto r = RunGame({"--headless", "--console"}, script);
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    ASSERT_EQ(r.lines.size(), kSetUpReplies + 10);
    auto player = r.Reply(kSetUpReplies + 9)["player"];
    EXPECT_TRUE(player["rolling"].get<bool>());
    EXPECT_LT(player["vx"].get<double>(), 0) << "the dash goes where the stick aimed";
}

}  // namespace
