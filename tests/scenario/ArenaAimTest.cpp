// The arena's aim area answers to the mouse alone: a finger on the floor away from the
// sticks neither attacks nor turns the attack of a held stick.
#include <gtest/gtest.h>

#include <string>

#include "RunGame.h"

using scenario::RunGame;

namespace {

// The play scene past the intro, with the lance, the character at the centre of the floor,
// at full stamina.
const std::string kSetUp =
    "scene PlayScene\nseconds 16.5\npress intro\nframes 2\nweapon 0\nset player.x 0\n"
    "set player.y 0\nframes 1\n";

struct AimCase {
    const char* what;
    const char* input;  // after the set-up; the character is dumped after it
    bool attacks;
    const char* along;  // with an attack: the velocity whose sign shows where the dash went
    int sign;
};

TEST(ArenaAim, OnlyTheMouseAttacksFromTheFloorAndNoFingerTurnsTheStick) {
    // The canvas point (640, 120) is on the floor straight above the character; (1000, 340)
    // is on the floor to its right.
    const AimCase cases[] = {
        {"a finger on the floor", "touch 3 down 640 120\nframes 1\ntouch 3 up 640 120\nframes 2\n",
         false, "", 0},
        {"a mouse click on the floor, up the screen",
         "mouse down 640 120\nframes 1\nmouse up 640 120\nframes 1\n", true, "vy", 1},
        {"a second finger dragged right while the stick aims left",
         "stick attack -1 0\nframes 1\ntouch 4 down 1000 340\nframes 1\ntouch 4 move 1010 300\n"
         "frames 1\nstick attack up\ntouch 4 up 1010 300\nframes 1\n",
         true, "vx", -1},
    };
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = RunGame({"--headless", "--console"}, kSetUp + c.input + "dump\n");
        ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
        for (size_t i = 0; i + 1 < r.lines.size(); ++i) ASSERT_EQ(r.lines[i], "{\"ok\":true}");
        auto player = r.Reply(r.lines.size() - 1)["player"];
        EXPECT_EQ(player["rolling"].get<bool>(), c.attacks);
        if (c.attacks)
            EXPECT_GT(player[c.along].get<double>() * c.sign, 0) << "the dash goes the wrong way";
        else
            EXPECT_EQ(player["ST"].get<double>(), 3.0) << "no stamina spent on an attack";
    }
}

}  // namespace
