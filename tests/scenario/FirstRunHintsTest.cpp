// The first-run hints through the console: each shows at its moment in a new player's first
// run and goes when the player does what it says; none shows again in a later run or once
// its control has been used; the HINTS setting turns them off, is kept, and turned back on
// teaches again; and the game plays alike with and without them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RunGame.h"

using Json = nlohmann::ordered_json;
using scenario::RunGame;

namespace {

constexpr const char* kMove = "Drag here to move";
constexpr const char* kAttack = "Drag to aim, release to dash";
constexpr const char* kDodge = "Dodge when a monster winds up";
constexpr const char* kShield = "Shield against bullets";

// A new run, as its intro lets play begin; a second later, the first hint's moment.
const std::string kPlayBegins = "scene PlayScene\nseconds 16.5\npress intro\n";
const std::string kIntoPlay = kPlayBegins + "frames 70\n";
// The player moves, then attacks: the first two hints are done.
const std::string kMoveAndAttack =
    "stick move 1 0\nframes 2\nstick move up\nstick attack 1 0\nframes 2\nstick attack up\n";

// A data folder kept across the program starts of one test.
class DataFolder {
  public:
    DataFolder() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("ringout-hints-" + std::string(info->name()) + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(path_);
    }
    ~DataFolder() { std::filesystem::remove_all(path_); }
    std::string path() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

// The dumps of a script, in order.
std::vector<Json> Dumps(const std::string& script, const std::string& dataDir = {}) {
    std::vector<std::string> args = {"--headless", "--console", "--seed", "3"};
    if (!dataDir.empty()) args.insert(args.end(), {"--data-dir", dataDir});
    auto r = RunGame(args, script);
    EXPECT_EQ(r.exitStatus, 0) << r.stderrText;
    std::vector<Json> dumps;
    for (const std::string& line : r.lines) {
        Json reply = Json::parse(line);
        EXPECT_NE(reply.value("ok", true), false) << line;
        if (reply.contains("frame")) dumps.push_back(reply);
    }
    return dumps;
}

std::string HintOf(const Json& dump) {
    return dump.contains("hint") ? dump["hint"].get<std::string>() : "";
}

TEST(FirstRunHints, EachShowsAtItsMomentGoesWhenFollowedAndNeverAgain) {
    DataFolder data;
    const auto first = Dumps(kIntoPlay +
                                 "dump\nstick move 1 0\nframes 2\ndump\nstick move up\n"
                                 "spawn mob 0 -3 3\nframes 70\ndump\nseconds 7\ndump\n"
                                 "scene Setting\n",
                             data.path());
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(HintOf(first[0]), kMove) << "play has begun: the move stick's card";
    EXPECT_FALSE(first[1].contains("hint")) << "the player moved: it goes at once";
    EXPECT_EQ(HintOf(first[2]), kAttack) << "a monster is out: the attack stick's card";
    EXPECT_NE(HintOf(first[3]), kAttack) << "left alone, it goes after a few seconds";

    // The first run has ended: a later one teaches nothing, the setting still on.
    const auto later = Dumps(kIntoPlay + "dump\nseconds 3\ndump\n", data.path());
    ASSERT_EQ(later.size(), 2u);
    for (const Json& d : later) EXPECT_FALSE(d.contains("hint")) << d.dump();
    EXPECT_EQ(later[0]["settings"]["hints"], 1);
}

// A hint whose control the player has used, or that a player from before the hints knows,
// is not shown: each moment is played with and without the use before it.
TEST(FirstRunHints, AUsedControlOrAVeteranGetsNoHint) {
    struct Case {
        const char* what;
        std::string moment;   // from the start of play to a dump at the hint's moment
        const char* preempt;  // the line, run as play begins, that makes the hint needless
        const char* hint;
    };
    const std::string dodgeMoment = "frames 70\n" + kMoveAndAttack +
                                    "set player.HP 1000\nspawn mob 0 1.5 0\nframes 180\ndump\n";
    const Case cases[] = {
        {"a player who has a best round", "frames 70\ndump\n", "set best 3", kMove},
        {"the dodge pressed already", dodgeMoment, "press dodge", kDodge},
        {"the shield raised already",
         dodgeMoment + "press dodge\nframes 70\nspawn trap gunflower\nframes 200\ndump\n",
         "press shield", kShield},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto taught = Dumps(kPlayBegins + c.moment);
        ASSERT_FALSE(taught.empty());
        EXPECT_EQ(HintOf(taught.back()), c.hint) << "without it, the hint shows at this moment";
        const auto spared = Dumps(kPlayBegins + c.preempt + "\n" + c.moment);
        ASSERT_EQ(spared.size(), taught.size());
        for (const Json& d : spared) EXPECT_NE(HintOf(d), c.hint) << d.dump();
    }
}

TEST(FirstRunHints, TheSettingTurnsThemOffIsKeptAndBackOnTeachesAgain) {
    DataFolder data;
    const auto off =
        Dumps("set setting.hints 0\n" + kIntoPlay + "dump\nscene Setting\n", data.path());
    ASSERT_EQ(off.size(), 1u);
    EXPECT_FALSE(off[0].contains("hint"));
    EXPECT_EQ(off[0]["settings"]["hints"], 0);

    // Kept across program starts; that first run has ended all the same.
    const auto kept = Dumps(kIntoPlay + "dump\n", data.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]["settings"]["hints"], 0);
    EXPECT_FALSE(kept[0].contains("hint"));

    // Turned back on, in the lobby, the next run teaches from the start.
    const auto again = Dumps("set setting.hints 1\n" + kIntoPlay + "dump\n", data.path());
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]["settings"]["hints"], 1);
    EXPECT_EQ(HintOf(again[0]), kMove);

    // Off in the middle of a card: it goes at once.
    const auto midway = Dumps(kIntoPlay + "dump\nset setting.hints 0\nframes 1\ndump\n");
    ASSERT_EQ(midway.size(), 2u);
    EXPECT_EQ(HintOf(midway[0]), kMove);
    EXPECT_FALSE(midway[1].contains("hint"));
}

// The cards only show things: a minute of play hashes the same with them and without.
TEST(FirstRunHints, TheGamePlaysAndHashesAlikeWithAndWithoutThem) {
    std::string minute = kPlayBegins + "set player.HP 100000\n";
    const char* dirs[] = {"1 0", "0 1", "-1 0", "0 -1"};
    for (int i = 0; i < 60; ++i)
        minute += std::string("stick move ") + dirs[i % 4] + "\nframes 10\nstick move up\n" +
                  (i % 3 == 0 ? "press dodge\n" : "") + "stick attack " + dirs[(i + 1) % 4] +
                  "\nframes 4\nstick attack up\nframes 16\ndump\n";
    const auto with = Dumps(minute);
    const auto without = Dumps("set setting.hints 0\n" + minute);
    ASSERT_EQ(with.size(), without.size());
    int shown = 0;
    for (size_t i = 0; i < with.size(); ++i) {
        shown += with[i].contains("hint") ? 1 : 0;
        EXPECT_EQ(with[i]["hash"], without[i]["hash"]) << "dump " << i;
        EXPECT_EQ(with[i]["player"], without[i]["player"]) << "dump " << i;
    }
    EXPECT_GT(shown, 0) << "the minute showed hints, or it proves nothing";
}

}  // namespace
