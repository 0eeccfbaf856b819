// A phone with a notch and a home bar: every button and stick of every screen, from the
// title to the upgrade screen, lies inside the safe area; and the intro's SKIP keeps off
// the sticks, where the thumbs rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "LocatedBox.h"
#include "RunGame.h"

using scenario::RunGame;

namespace {

// A phone of 844 x 390 CSS pixels at pixel ratio 3, with its landscape insets.
constexpr double kWidth = 2532, kHeight = 1170;
constexpr double kLeft = 141, kTop = 0, kRight = 141, kBottom = 63;

const char* const kScreens[][2] = {
    {"title", "scene Title\nframes 30\n"},
    {"start settings stat0 stat3", "press title\nframes 60\n"},
    {"skip", "scene PlayScene\nframes 30\n"},
    {"move attack dodge shield pause swap", "seconds 16.5\npress intro\nframes 30\n"},
    {"resume save exit", "press pause\nframes 2\n"},
};
// Buttons of the screens between rounds, looked for after every round's last kill.
const char* const kBetweenRounds[] = {"pick0", "pick2", "pass", "upgrade0", "upgradedone"};

using scenario::Box;
using scenario::BoxOf;
using scenario::Overlap;

TEST(SafeArea, EveryButtonAndStickOfEveryScreenIsInsideTheInsets) {
    // One reply a line: what each line of the script located, by name.
    std::vector<std::string> lines = {"set screen 2532x1170", "set insets 141,0,141,63"};
    auto add = [&](const std::string& commands) {
        for (size_t at = 0; at < commands.size();) {
            const size_t end = commands.find('\n', at);
            lines.push_back(commands.substr(at, end - at));
            at = end + 1;
        }
    };
    std::set<std::string> wanted;
    for (const auto& screen : kScreens) {
        add(screen[1]);
        const std::string names = screen[0];
        for (size_t at = 0; at < names.size();) {
            const size_t end = std::min(names.find(' ', at), names.size());
            wanted.insert(names.substr(at, end - at));
            add("locate " + names.substr(at, end - at) + "\n");
            at = end + 1;
        }
    }
    add("press resume\nset seeds 500\n");
    for (int pass = 0; pass < 160; ++pass) {
        add("seconds 2\nset player.HP 3\nkill mobs\nframes 61\n");
        for (const char* name : kBetweenRounds) {
            wanted.insert(name);
            add(std::string("locate ") + name + "\n");
        }
        add("press pick1\npress upgrade0\npress upgradedone\n");
    }
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    auto r = RunGame({"--headless", "--console", "--seed", "5"}, script);
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    ASSERT_EQ(r.lines.size(), lines.size());

    // Canvas pixels: the reference canvas fits the safe area's height here.
    const double scale = (kHeight - kTop - kBottom) / 720;
    const Box safe{kLeft / scale, kTop / scale, (kWidth - kRight) / scale,
                   (kHeight - kBottom) / scale};
    std::set<std::string> found;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("locate ", 0) != 0 || !r.Reply(i)["ok"].get<bool>()) continue;
        const std::string name = lines[i].substr(7);
        const Box b = BoxOf(r.Reply(i));
        EXPECT_GE(b.left, safe.left - 0.01) << name;
        EXPECT_GE(b.top, safe.top - 0.01) << name;
        EXPECT_LE(b.right, safe.right + 0.01) << name;
        EXPECT_LE(b.bottom, safe.bottom + 0.01) << name;
        found.insert(name);
    }
    // Every screen's buttons were there to be checked, the pick and upgrade ones too.
    EXPECT_EQ(found, wanted);
}

TEST(SafeArea, TheIntrosSkipKeepsOffTheSticks) {
    for (const char* hand : {"0", "1"}) {
        SCOPED_TRACE(std::string("lefthanded ") + hand);
        auto r = RunGame({"--headless", "--console"},
                         std::string("set setting.lefthanded ") + hand +
                             "\nscene PlayScene\nframes 30\nlocate skip\nlocate attack\n"
                             "locate move\n");
        ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
        const size_t n = r.lines.size();
        ASSERT_GE(n, 3u);
        for (size_t i = n - 3; i < n; ++i) ASSERT_TRUE(r.Reply(i)["ok"].get<bool>()) << r.lines[i];
        const Box skip = BoxOf(r.Reply(n - 3));
        EXPECT_FALSE(Overlap(skip, BoxOf(r.Reply(n - 2)))) << "the attack stick";
        EXPECT_FALSE(Overlap(skip, BoxOf(r.Reply(n - 1)))) << "the move stick";
    }
}

}  // namespace
