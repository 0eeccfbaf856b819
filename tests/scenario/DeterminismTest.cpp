// The same seed and the same input give the same game: a scripted minute of round 1
// (walking, dashing, monsters beaten and seeds paid) is hashed along the way, run after
// run and against the hash of the game as it was pinned.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RunGame.h"

using scenario::RunGame;

namespace {

// Where the scripted minute below ends with seed 3: the game as it plays now. A change that
// alters anything the game does (a rule, a number, the order of things within a frame, a
// physics result down to its last bit) moves it, and the test below says so. A change
// that means to alter the game updates it, saying why in its commit; a change that only
// makes things faster, tidier or safer must leave it as it is. The hash also covers which
// components the scene's objects carry and the objects' ids, so a component or an object
// added to a screen moves it too even where the minute never shows the screen: then the
// dumps without their hashes (and, for an object, without the ids) must be the same.
constexpr const char* kPinnedMinuteHash = "599d36cac953b516";

// A minute of play past the new run's intro; a dump every `dumpEvery` half seconds, and one
// at the end.
std::string ScriptedMinute(int dumpEvery) {
    const char* dirs[] = {"1 0",  "0.707 0.707",   "0 1",  "-0.707 0.707",
                          "-1 0", "-0.707 -0.707", "0 -1", "0.707 -0.707"};
    std::string script =
        "scene PlayScene\nseconds 16.5\npress intro\nframes 2\nset player.HP 100000\n";
    for (int i = 0; i < 120; ++i) {
        script += std::string("stick move ") + dirs[(i * 3) % 8] + "\nstick attack " + dirs[i % 8] +
                  "\nframes 4\nstick attack up\nframes 26\n";
        if (i % dumpEvery == dumpEvery - 1 && i != 119) script += "dump\n";
    }
    return script + "dump\n";
}

struct Minute {
    std::vector<std::string> hashes;
    nlohmann::ordered_json last;
};

Minute Play(const std::string& seed, int dumpEvery) {
    auto r = RunGame({"--headless", "--console", "--seed", seed}, ScriptedMinute(dumpEvery));
    Minute run;
    EXPECT_EQ(r.exitStatus, 0) << r.stderrText;
    for (const std::string& line : r.lines) {
        if (line.rfind("{\"frame\"", 0) != 0) continue;
        run.last = nlohmann::ordered_json::parse(line);
        run.hashes.push_back(run.last["hash"]);
    }
    return run;
}

TEST(Determinism, AScriptedMinuteHashesTheSameEveryTime) {
    Minute first = Play("3", 10), second = Play("3", 10);
    ASSERT_EQ(first.hashes.size(), 12u);
    EXPECT_EQ(first.hashes, second.hashes);
    EXPECT_EQ(first.hashes.back(), kPinnedMinuteHash)
        << "the scripted minute plays differently from the pinned game (see kPinnedMinuteHash)";
    EXPECT_GE(first.last["game"]["monsterIkilled"], 1) << "the minute beats monsters";
    EXPECT_EQ(first.last["prefs"]["seeds"], first.last["game"]["monsterIkilled"]);
    // The hash follows the game: no two moments of the minute look alike.
    std::vector<std::string> sorted = first.hashes;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());

    // Reading the state changes nothing: a dump every half second ends on the same hash.
    Minute watched = Play("3", 1);
    EXPECT_EQ(watched.hashes.back(), first.hashes.back());
    // Another seed, another game.
    EXPECT_NE(Play("4", 120).hashes.back(), first.hashes.back());
}

}  // namespace
