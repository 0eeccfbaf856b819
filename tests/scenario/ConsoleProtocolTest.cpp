// The console contract: one JSON line per command, errors that never end it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "RunGame.h"

using scenario::RunGame;

// Without a scene the clock still runs: ten frames of a sixtieth of a second make about 0.167 s.
TEST(ConsoleProtocol, FramesThenDumpShowsTheFrame) {
    auto r = RunGame({"--headless", "--console"}, "frames 10\ndump\n");
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0], R"({"ok":true})");
    auto dump = r.Reply(1);
    EXPECT_EQ(dump["frame"], 10);
    EXPECT_NEAR(dump["time"].get<double>(), 10.0 / 60.0, 1e-6);
    EXPECT_TRUE(dump["scene"].is_null());  // the console starts with no scene
    EXPECT_TRUE(dump["game"].is_null());
    // The JSON type keeps the order of the text, so this pins "frame" as the first key. Other
    // scenario tests pick dumps out of the output by a line starting with {"frame".
    EXPECT_EQ(dump.begin().key(), "frame");
}

// What every live routine waits on, by its owner's id: a monster's loop among them.
TEST(ConsoleProtocol, TheDumpListsTheRoutinesAndWhatTheyWaitFor) {
    // Six commands give six replies, so the dump is reply 5. The three frames after the spawn give
    // the monster's routine time to start.
    auto r =
        RunGame({"--headless", "--console"},
                "scene PlayScene\nseconds 16.5\npress intro\nspawn mob 3 2 2\nframes 3\ndump\n");
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    auto dump = r.Reply(5);
    ASSERT_TRUE(dump["routines"].is_array()) << dump.dump();
    // Must stop the test when the list is empty, since back() below needs an element.
    ASSERT_FALSE(dump["mobs"].empty());
    const auto mobId = dump["mobs"].back()["id"];
    bool mobLoop = false;
    for (const auto& routine : dump["routines"]) {
        ASSERT_TRUE(routine["owner"].is_number() && routine["name"].is_string()) << routine;
        const std::string waits = routine["waits"];
        // A wait is one of three fixed phrases or holds a time in seconds, which varies and is
        // therefore matched by its unit alone.
        EXPECT_TRUE(waits == "the next frame" || waits == "a condition" || waits == "nothing" ||
                    waits.find(" s of game time") != std::string::npos ||
                    waits.find(" s of real time") != std::string::npos)
            << waits;
        // One match among all the routines is enough. The owner is compared as well as the name,
        // so another object's routine of that name does not count.
        mobLoop |= routine["owner"] == mobId && routine["name"] == "DoMyWork";
    }
    EXPECT_TRUE(mobLoop) << dump["routines"].dump();
}

TEST(ConsoleProtocol, ErrorsAreRepliesAndTheConsoleGoesOn) {
    struct Case {
        const char* command;
        // The error must begin with this; what follows, such as the rest of a usage line, is left
        // free.
        const char* errorStart;
    } cases[] = {
        {"fly away", "unknown command: fly"},
        {"frames -3", "usage: frames"},
        {"frames ten", "usage: frames"},
        {"seconds", "usage: seconds"},
        {"touch 1 hover 3 4", "touch phase"},
        {"key W sideways", "usage: key"},
        {"set nothing 1", "unknown key: nothing"},
        {"set timeScale -1", "timeScale"},
        {"scene Nowhere", "unknown scene: Nowhere"},
        {"press nosuchbutton", "unknown button"},
        {"locate", "usage: locate"},
        {"locate move", "not on screen: move"},
        {"dump now", "dump takes no arguments"},
        {"spawn dragon 1 2", "usage: spawn"},
        {"spawn boss first", "usage: spawn"},
        {"spawn boss 0", "no game manager"},
        {"spawn mob 0 1 2", "no monster template"},
    };
    std::string script;
    for (auto& c : cases) script += std::string(c.command) + "\n";
    // A good command after all the bad ones: its reply, checked last, shows that the console is
    // still working.
    script += "frames 1\n";
    auto r = RunGame({"--headless", "--console"}, script);
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    ASSERT_EQ(r.lines.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto reply = r.Reply(i);
        EXPECT_EQ(reply["ok"], false) << cases[i].command;
        // Searching backwards from position 0 can match only at 0, so this is a test for a prefix.
        EXPECT_EQ(reply["error"].get<std::string>().rfind(cases[i].errorStart, 0), 0u)
            << cases[i].command << " -> " << reply["error"];
    }
    EXPECT_EQ(r.lines.back(), R"({"ok":true})");
}

// Six lines go in and two replies come out, for set and for quit. The frames line after quit is
// never answered.
TEST(ConsoleProtocol, BlankAndCommentLinesGetNoReplyAndQuitEnds) {
    auto r = RunGame({"--headless", "--console"},
                     "\n# a comment\n   \nset timeScale 0.5\nquit\nframes 5\n");
    EXPECT_EQ(r.exitStatus, 0);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0], R"({"ok":true})");
    EXPECT_EQ(r.lines[1], R"({"ok":true})");
}

// SDL's key names with a space in them ("Left Shift") reach the game whole: either Shift
// raises the shield.
TEST(ConsoleProtocol, AKeyNameMayHoldSpaces) {
    for (const char* shift : {"Left Shift", "Right Shift"}) {
        SCOPED_TRACE(shift);
        auto r =
            RunGame({"--headless", "--console"},
                    std::string("scene PlayScene\nseconds 16.5\npress intro\nframes 2\nkey ") +
                        shift + " down\nframes 40\ndump\nkey " + shift + " up\nkey Left Sh down\n");
        // Nine commands, nine replies: the key press is reply 4, the dump taken 40 frames later is
        // reply 6, and the cut-off name is reply 8.
        ASSERT_EQ(r.lines.size(), 9u);
        EXPECT_EQ(r.lines[4], R"({"ok":true})");
        EXPECT_TRUE(r.Reply(6)["player"]["static"].get<bool>()) << "the shield holds the body";
        // The error quotes both words, so the name was taken up to the final down and not split at
        // its space.
        EXPECT_EQ(r.Reply(8)["error"], "unknown key name: Left Sh (SDL's names)");
    }
}

// 0.51 s is 30.6 frames at 60 a second, so 31 are run. With the time scale at 0 game time stands
// still, and the wait can end only because it is counted in real time.
TEST(ConsoleProtocol, SecondsRoundsUpToWholeFramesAtTheTimeScale) {
    auto r = RunGame({"--headless", "--console"}, "set timeScale 0\nseconds 0.51\ndump\n");
    ASSERT_EQ(r.lines.size(), 3u);
    auto dump = r.Reply(2);
    EXPECT_EQ(dump["frame"], 31);
    EXPECT_EQ(dump["time"], 0.0);
    EXPECT_NEAR(dump["realtime"].get<double>(), 31.0 / 60.0, 1e-6);
    EXPECT_EQ(dump["timeScale"], 0.0);
}

// A refused option prints the usage on standard error and exits with 2; asking for help prints it
// on standard output and exits with 0.
TEST(CommandLine, BadOptionPrintsUsageAndExitsTwo) {
    for (const char* bad : {"--bogus", "--frames", "--seed=x"}) {
        auto r = RunGame({bad}, "");
        EXPECT_EQ(r.exitStatus, 2) << bad;
        EXPECT_NE(r.stderrText.find("usage: ringout"), std::string::npos) << bad;
    }
    auto help = RunGame({"--help"}, "");
    EXPECT_EQ(help.exitStatus, 0);
    ASSERT_FALSE(help.lines.empty());
    EXPECT_EQ(help.lines[0].rfind("usage: ringout", 0), 0u);
}

TEST(CommandLine, ScriptFileDrivesTheConsole) {
    char path[] = "/tmp/ringout-script-XXXXXX";
    // mkstemp writes the chosen name over the X's, so path has to be a writable array and not a
    // pointer to a literal.
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    std::string text = "frames 3\ndump\n";
    ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(fd);
    // Standard input is empty and --console is not given, so both replies can come only from the
    // script file.
    auto r = RunGame({"--headless", "--script", path}, "");
    // Removed only after the program has ended, as it opens the file by name, and before the
    // checks, so that a failing one leaves nothing behind.
    unlink(path);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.Reply(1)["frame"], 3);
}
