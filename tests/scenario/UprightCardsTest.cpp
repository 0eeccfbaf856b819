// The weapon pick and the upgrade screen on upright phones: their cards and buttons stand
// whole inside the safe area, apart, at the HUD's size (not the sideways row shrunk to fit
// across), and a touch at each one's located point presses it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "LocatedBox.h"
#include "RunGame.h"

using scenario::RunGame;

namespace {

// `size` is sent to the console as text while `width` and `height` feed the arithmetic, so the
// three must state the same screen.
struct Phone {
    const char* size;
    double width, height;
    double left, top, right, bottom;  // insets in pixels
    // Equal to width / 720 in each row below: 1080 / 720 = 1.5 and 1170 / 720 = 1.625.
    double hudPixelsPerUnit;          // of the upright layout
};
const Phone kPhones[] = {
    {"720x1280", 720, 1280, 0, 0, 0, 0, 1},
    {"1080x2340", 1080, 2340, 0, 0, 0, 0, 1.5},
    {"1170x2532", 1170, 2532, 0, 141, 0, 102, 1.625},
};

// The buttons of one screen, located together: they must not overlap one another.
struct Group {
    // Key into the map of located replies and label in failure traces; the console is never sent
    // it.
    const char* screen;
    std::vector<std::string> names;
};
// The order matches the order in which the script visits the screens, and the search through the
// replies depends on that. Two names appear in both the upgrade and reroll groups, since those
// buttons are checked again once the view has changed.
const Group kGroups[] = {
    {"pick", {"pick0", "pick1", "pick2", "pass"}},
    {"upgrade", {"upgradeview", "rerollview", "upgrade0", "upgrade1", "upgradedone"}},
    {"reroll", {"upgradeview", "rerollview", "reroll0", "reroll1", "upgradedone"}},
};

// Each pass lets two seconds go by, puts HP back to 3 and kills the mobs present, so mobs that
// appear between passes are caught by a later one. The closing wait gives the next screen time to
// come up.
std::string Kills(int passes) {
    std::string s;
    for (int i = 0; i < passes; ++i) s += "seconds 2\nset player.HP 3\nkill mobs\n";
    return s + "frames 61\nseconds 1\n";
}

// Insets are sent as whole pixels in the order left, top, right, bottom; a fraction would be cut
// off here but kept in the test's own arithmetic. The 500 seeds pay for the purchases made later.
std::string ToThePick(const Phone& p) {
    std::string insets = std::to_string(int(p.left)) + "," + std::to_string(int(p.top)) + "," +
                         std::to_string(int(p.right)) + "," + std::to_string(int(p.bottom));
    return std::string("set screen ") + p.size + "\nset insets " + insets +
           "\nscene PlayScene\nseconds 16.5\npress intro\nframes 2\nset seeds 500\n"
           "set StageNum 9\nload 9\nframes 2\n" +
           Kills(16);
}

const std::string kToTheUpgrade = "frames 30\nset StageNum 14\nload 14\nframes 2\n" + Kills(8);

using scenario::Box;
using scenario::BoxOf;
using scenario::Overlap;

// Takes a reply to `locate` and sends its point back unchanged. Each call adds exactly one dump,
// which is what the dump indexes in the test count on.
std::string TouchAt(const nlohmann::ordered_json& r) {
    const std::string at =
        std::to_string(r["x"].get<double>()) + " " + std::to_string(r["y"].get<double>());
    return "touch 3 down " + at + "\nframes 1\ntouch 3 up " + at + "\nframes 2\ndump\n";
}

}  // namespace

TEST(UprightCards, EveryCardAndButtonIsWholeApartFullSizeAndAnswersATouch) {
    for (const Phone& p : kPhones) {
        SCOPED_TRACE(p.size);
        // Locate each screen's buttons as a player meets them.
        std::string script = ToThePick(p);
        // Appends to the script by reference, so each group's lines land at the point reached when
        // it is called.
        auto locate = [&script](const Group& g) {
            for (const std::string& name : g.names) script += "locate " + name + "\n";
        };
        locate(kGroups[0]);
        script += "press pick1\n" + kToTheUpgrade;
        locate(kGroups[1]);
        script += "press rerollview\nframes 30\n";
        locate(kGroups[2]);
        auto located = RunGame({"--headless", "--console", "--seed", "5"}, script);
        ASSERT_EQ(located.exitStatus, 0) << located.stderrText;

        // Canvas points: the landscape reference fitted to the safe area.
        const double scale =
            std::min((p.width - p.left - p.right) / 1280, (p.height - p.top - p.bottom) / 720);
        // For the 1170x2532 phone the scale is min(1170 / 1280, 2289 / 720) = 0.914, so the safe
        // area runs from about 154 to 2658 points down and 0 to 1280 across.
        const Box safe{p.left / scale, p.top / scale, (p.width - p.right) / scale,
                       (p.height - p.bottom) / scale};
        std::map<std::string, std::map<std::string, nlohmann::ordered_json>> where;
        size_t line = 0;
        std::vector<std::string> lines;
        // Relies on every piece of the script ending in a newline, so `find` always succeeds and
        // `at` moves forward.
        for (size_t at = 0; at < script.size();) {
            const size_t end = script.find('\n', at);
            lines.push_back(script.substr(at, end - at));
            at = end + 1;
        }
        // One reply per script line is what lets a line's index serve as its reply's index.
        ASSERT_EQ(located.lines.size(), lines.size());
        for (const Group& g : kGroups) {
            SCOPED_TRACE(g.screen);
            std::vector<Box> boxes;
            for (const std::string& name : g.names) {
                while (lines[line] != "locate " + name) ++line;
                // The cursor only moves forward, so the second `locate upgradeview` finds the
                // reroll screen's reply and not the earlier one.
                auto r = located.Reply(line++);
                ASSERT_TRUE(r["ok"].get<bool>()) << name << ": " << r;
                where[g.screen][name] = r;
                const Box b = BoxOf(r);
                EXPECT_GE(b.left, safe.left - 0.01) << name;
                EXPECT_GE(b.top, safe.top - 0.01) << name;
                EXPECT_LE(b.right, safe.right + 0.01) << name;
                EXPECT_LE(b.bottom, safe.bottom + 0.01) << name;
                // Boxes are pushed in name order, so `boxes[k]` belongs to `g.names[k]`.
                for (size_t k = 0; k < boxes.size(); ++k)
                    EXPECT_FALSE(Overlap(boxes[k], b)) << name << " on " << g.names[k];
                boxes.push_back(b);
                // Laid out at the HUD's size: a card is 400 units tall, a buy button 300
                // wide.
                if (name.rfind("pick", 0) == 0) {
                    // Multiplying by the scale turns canvas points back into pixels: 400 units on
                    // the 1080-wide phone must measure 600 pixels, give or take one.
                    EXPECT_NEAR((b.bottom - b.top) * scale, 400 * p.hudPixelsPerUnit, 1) << name;
                }
                if (name == "upgrade0" || name == "reroll1") {
                    EXPECT_NEAR((b.right - b.left) * scale, 300 * p.hudPixelsPerUnit, 1) << name;
                }
            }
        }

        // Touches at the located points: a card, a buy button, a tab, a reroll, next round.
        std::string touches =
            ToThePick(p) + TouchAt(where["pick"]["pick1"]) + kToTheUpgrade + "dump\n" +
            TouchAt(where["upgrade"]["upgrade0"]) + TouchAt(where["upgrade"]["rerollview"]) +
            TouchAt(where["reroll"]["reroll1"]) + TouchAt(where["reroll"]["upgradedone"]);
        // The same seed and the same route as the locating run, so the points found there still
        // apply.
        auto touched = RunGame({"--headless", "--console", "--seed", "5"}, touches);
        ASSERT_EQ(touched.exitStatus, 0) << touched.stderrText;
        std::vector<nlohmann::ordered_json> dumps;
        for (const std::string& l : touched.lines)
            if (l.rfind("{\"frame\"", 0) == 0) dumps.push_back(nlohmann::ordered_json::parse(l));
        // Five touches give one dump each, and the explicit one on reaching the upgrade screen
        // comes second, at index 1.
        ASSERT_EQ(dumps.size(), 6u);
        EXPECT_FALSE(dumps[0]["screens"]["WPG"].get<bool>()) << "the card was taken";
        EXPECT_NE(dumps[0]["game"]["MyWeapon"], nlohmann::ordered_json::parse("[[1,-1],[-1,-1]]"));
        ASSERT_TRUE(dumps[1]["screens"]["WUUI"].get<bool>());
        const int seeds = dumps[1]["prefs"]["seeds"];
        EXPECT_LT(dumps[2]["prefs"]["seeds"].get<int>(), seeds) << "the upgrade was bought";
        // Dump 3 follows the tab touch and dump 4 the reroll touch, so the earlier upgrade
        // purchase cannot account for this drop.
        EXPECT_LT(dumps[4]["prefs"]["seeds"].get<int>(), dumps[3]["prefs"]["seeds"].get<int>())
            << "the reroll view opened and the reroll was bought";
        EXPECT_FALSE(dumps[5]["screens"]["WUUI"].get<bool>()) << "on to the next round";
    }
}
