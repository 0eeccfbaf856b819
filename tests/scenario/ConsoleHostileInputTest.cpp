// The console under hostile input: every reply is one line of valid JSON, and every line
// that asks for something play cannot do is refused with {"ok":false,...}.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "RunGame.h"

using scenario::RunGame;

namespace {

using Json = nlohmann::ordered_json;

// Parses strictly (nlohmann refuses bytes that are no UTF-8); null when it is no JSON.
Json ParseReply(const std::string& line) {
    // The last argument turns exceptions off, so bad text gives a value for which is_object() is
    // false. The tests assert is_object() before they index into a reply, and a broken line fails
    // with its own text instead of a throw.
    return Json::parse(line, nullptr, false);
}

// One run takes every case in an open PlayScene, and only afterwards are the replies matched to
// the table by position. The dump at the end then shows that the refused values left no trace in
// the state.
TEST(ConsoleHostileInput, ValuesPlayCannotReachAreRefusedNamingTheRange) {
    struct Case {
        // A std::string and not a const char*, because the first two commands hold a NUL byte.
        // Their lengths are given by hand (13 is "frames 1", the NUL and "junk"); a plain literal
        // would end at the NUL and turn into a good command.
        std::string command;
        // Looked for anywhere in the error, so a case may name just the range and leave out the
        // wording around it.
        const char* errorPart;
    } cases[] = {
        {std::string("frames 1\0junk", 13), "usage: frames"},
        {std::string("seconds 0.5\0", 12), "usage: seconds"},
        {"frames 216001", "216000"},
        {"seconds 1e9", "3600"},
        {"seconds 3600.1", "3600"},
        {"spawn mob 99 1 1", "monster code must be a whole number from 0 to 19"},
        {"spawn mob 3 1e39 0", "usage: spawn"},
        {"spawn mob 3 51 0", "from -50 to 50"},
        {"weapon 999", "unknown weapon code: 999"},
        {"weapon 8", "unknown weapon code: 8"},
        {"weapon 4294967296", "usage: weapon"},
        {"key NOPE down", "unknown key name: NOPE"},
        {"set StageNum 118", "StageNum must be a whole number from 1 to 100"},
        {"set StageNum 0", "from 1 to 100"},
        {"set player.HP 1e300", "player.HP must be a whole number from 0 to 1000000"},
        {"set player.HP -1", "from 0 to 1000000"},
        {"set player.SP 2147483647", "player.SP must be a whole number from 0 to 20"},
        {"set player.SP -1", "from 0 to 20"},
        {"set player.ST 9", "player.ST must be a number from 0 to 8"},
        {"set player.x 1e30", "player.x must be a number from -50 to 50"},
        {"set timeScale 1e30", "timeScale must be a number from 0 to 100"},
        {"set allstoptime -1", "from 0 to 3600"},
        {"set Stun nan", "from 0 to 3600"},
        {"set seeds -1", "seeds must be a whole number from 0 to 2147483647"},
        {"set seeds 2147483648", "from 0 to 2147483647"},
        {"set best 101", "best must be a whole number from 0 to 100"},
        {"set pref.STAT20 4", "STAT20 must be a whole number from 0 to 3"},
        {"set pref.STAT21 3", "STAT21 must be a whole number from 0 to 2"},
        {"set pref.SAVELEVEL 101", "from 0 to 100"},
        {"touch 1 down 1e39 0", "usage: touch"},
        {"touch 99999999999 down 1 1", "usage: touch"},
        {"stick move 1e300 0", "from -10 to 10"},
        {"screenshot /no/such/dir/shot.png", "cannot write /no/such/dir/shot.png"},
        // Each of these would show in the dump's settings had any part of it been taken.
        {"set setting.music -0.1", "setting.music must be a number from 0 to 1"},
        {"set setting.music nan", "setting.music must be a number from 0 to 1"},
        {"set setting.effects inf", "setting.effects must be a number from 0 to 1"},
        {"set setting.effects 0.5x", "setting.effects must be a number from 0 to 1"},
        {"set setting.lefthanded 2", "setting.lefthanded must be 0 or 1"},
        {"set setting.shake 0.0", "setting.shake must be 0 or 1"},
        {"set setting.haptics false", "setting.haptics must be 0 or 1"},
        {"set setting.frametime 1.0", "setting.frametime must be 0 or 1"},
        {"set setting.hints on", "setting.hints must be 0 or 1"},
        {"set setting.stick Floating", "setting.stick must be fixed, floating or dynamic"},
        {"set setting.stick dynamic\x01", "setting.stick must be fixed, floating or dynamic"},
        {"set setting.volume 0", "unknown key: setting.volume"},
    };
    // These two lines take replies 0 and 1, so case i is answered at index i + 2. A line added
    // here must move that offset and the expected count too.
    std::string script = "scene PlayScene\nframes 2\n";
    for (const Case& c : cases) script += c.command + "\n";
    // A monster placed off the floor falls at once: a kill, a seed.
    script += "set seeds 2147483647\nspawn mob 0 7 0\nframes 30\ndump\n";
    auto r = RunGame({"--headless", "--console"}, script);
    // Values meant to overflow or to fail parsing must not bring the program down, so a normal
    // exit is checked before any reply is read.
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    // The 6 is the two opening lines plus the four closing ones (set seeds, spawn, frames, dump).
    // It is an ASSERT because one reply too many or too few would pair every later case with the
    // wrong answer.
    ASSERT_EQ(r.lines.size(), std::size(cases) + 6) << r.stderrText;
    for (size_t i = 0; i < std::size(cases); ++i) {
        Json reply = ParseReply(r.lines[i + 2]);
        ASSERT_TRUE(reply.is_object()) << r.lines[i + 2];
        EXPECT_EQ(reply["ok"], false) << cases[i].command;
        // The command and the real error are printed on failure, since the loop index alone would
        // not tell which row of the table broke.
        EXPECT_NE(reply["error"].get<std::string>().find(cases[i].errorPart), std::string::npos)
            << cases[i].command << " -> " << reply["error"];
    }
    // The refusal must also leave the disk as it was: no missing folder is made for the path.
    EXPECT_FALSE(std::filesystem::exists("/no/such/dir/shot.png"));
    // The seed balance saturates instead of wrapping round at a kill.
    Json dump = r.Reply(r.lines.size() - 1);
    // 2147483647 is the largest 32-bit signed integer and was set just before the spawn. One more
    // seed added without a limit would wrap to a negative balance.
    EXPECT_EQ(dump["prefs"]["seeds"], 2147483647);
    // Neither the refused 118 nor the refused 0 has reached the round number.
    EXPECT_EQ(dump["game"]["StageNum"], 1);
    // An ordered_json object compares its keys in order as well as by value, so a setting added,
    // dropped or moved in the dump has to be changed here as well.
    EXPECT_EQ(dump["settings"],
              Json::parse(R"({"music":1.0,"effects":1.0,"lefthanded":0,)"
                          R"("stick":"fixed","shake":1,"haptics":1,"frametime":0,"hints":1})"))
        << "a refused setting stores nothing";
}

// With no scene open, each reply names what it finds wrong first: for these a missing
// stick, player or game manager comes before a bad word, for the rest the words do.
TEST(ConsoleHostileInput, BeforeAnySceneEachRefusalNamesWhatItChecksFirst) {
    struct Case {
        const char* command;
        // The whole error text, unlike the part used in the test above: the wording shows which
        // check answered first.
        const char* error;
    } cases[] = {
        {"stick move 1e300 0", "stick not on screen: move"},
        {"stick attack up", "stick not on screen: attack"},
        {"set player.HP -1", "no player character in this scene"},
        {"spawn trap bogus", "no game manager in this scene"},
        {"spawn trap web 1 nan", "no game manager in this scene"},
        {"spawn trap wind 1 2", "no game manager in this scene"},
        {"spawn trap", "usage: spawn trap wind|laser|gunflower|web|spike [X Y]"},
        {"spawn boss x", "usage: spawn mob CODE X Y | spawn boss I | spawn trap NAME"},
        {"spawn boss 0", "no game manager in this scene"},
        {"weapon 999", "unknown weapon code: 999 (kind 0-7 + 10 x rank 0-2)"},
        {"weapon 3", "no player character in this scene"},
        {"load 0", "usage: load N (1 to 100)"},
        {"load 5", "no game manager: open PlayScene first"},
        {"set StageNum 0", "StageNum must be a whole number from 1 to 100"},
        {"set StageNum 5", "no game manager: open PlayScene first"},
        {"pad axis leftx 99999", "pad axis value must be an integer from -32768 to 32767"},
        {"pad axis leftx 5", "no pad connected: pad connect first"},
        {"pad button a sideways",
         "usage: pad connect|disconnect | pad axis NAME VALUE | pad "
         "button NAME down|up"},
        {"press nothing", "unknown button: nothing"},
        {"press dodge", "button not on screen: dodge"},
    };
    // No scene line is put in front, so there is no stick, player or game manager for any case,
    // and reply i belongs to case i without an offset.
    std::string script;
    for (const Case& c : cases) script += std::string(c.command) + "\n";
    auto r = RunGame({"--headless", "--console"}, script);
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    ASSERT_EQ(r.lines.size(), std::size(cases)) << r.stderrText;
    for (size_t i = 0; i < std::size(cases); ++i) {
        Json reply = ParseReply(r.lines[i]);
        // Comparing whole objects also pins that a refusal holds "ok" and then "error" and nothing
        // else.
        EXPECT_EQ(reply, Json({{"ok", false}, {"error", cases[i].error}})) << cases[i].command;
    }
}

// Each line breaks UTF-8 in its own way: bytes that can never occur, a lead byte followed by "(",
// a three-byte sequence cut after two, a lone continuation byte, and a bad byte inside a path. An
// error that echoed them raw would not parse as JSON.
TEST(ConsoleHostileInput, ACommandWordThatIsNoUtf8GetsAValidJsonError) {
    auto r =
        RunGame({"--headless", "--console"},
                "\xff\xfe\n\xc3\x28 1\nset \xe2\x82 1\npress \x80\nscreenshot /no/such/\xff.png\n");
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    ASSERT_EQ(r.lines.size(), 5u);
    for (const std::string& line : r.lines) {
        Json reply = ParseReply(line);
        ASSERT_TRUE(reply.is_object()) << line;
        EXPECT_EQ(reply["ok"], false) << line;
    }
    // EF BF BD is U+FFFD written in UTF-8. The first line is nothing but bad bytes, so its error
    // can hold the mark only if they were replaced.
    EXPECT_NE(ParseReply(r.lines[0])["error"].get<std::string>().find("\xEF\xBF\xBD"),
              std::string::npos)
        << "bad bytes are shown as U+FFFD";
}

// A few thousand lines from a seeded generator: hostile ones drawn from a table of classes,
// with plain good commands between them so that the game is really running.
TEST(ConsoleHostileInput, SurvivesThousandsOfRandomAndMalformedLines) {
    // The fixed seed makes a failure repeatable with the same build. Every draw below comes from
    // this one generator, so adding a class, a table entry or a draw changes all the lines that
    // follow.
    std::mt19937 rng(16);
    auto pick = [&rng](const std::vector<std::string>& from) {
        // The list must not be empty: size() - 1 would wrap round to a huge upper bound.
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
    };
    // Bytes that keep a line one line: no line break and no carriage return.
    auto bytes = [&rng](size_t n) {
        std::string s;
        for (size_t i = 0; i < n; ++i) {
            char c;
            do {
                // Drawn as an int because the standard distribution is not defined for char. NUL
                // and the bytes above 127 are let through on purpose.
                c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
            } while (c == '\n' || c == '\r');
            s += c;
        }
        return s;
    };
    const std::vector<std::string> commands = {
        "frames",        "seconds",       "stick move",   "stick attack", "touch 1 down",  "key",
        "set player.HP", "set player.SP", "set StageNum", "set seeds",    "set timeScale", "load",
        "spawn mob",     "spawn boss",    "weapon",       "press",        "scene",         "dump"};
    // Among these are values too big for a double (1e999), for a float (1e39) and for 32 bits
    // (-2147483649), trailing junk, and the empty string, which leaves the command without its
    // value.
    const std::vector<std::string> badNumbers = {"1e999",
                                                 "-1e999",
                                                 "nan",
                                                 "inf",
                                                 "-inf",
                                                 "1e39",
                                                 "99999999999999999999",
                                                 "-2147483649",
                                                 std::string("1\0junk", 6),
                                                 "0x",
                                                 "1..2",
                                                 "--1",
                                                 "",
                                                 "\xff",
                                                 "1e300",
                                                 "-0x7fffffff1"};
    using Maker = std::function<std::string()>;
    // Each class pairs a name, shown when a check fails, with a maker that draws a fresh line per
    // call. Every line must begin with a command word or a bad byte: a blank line or one starting
    // with # gets no reply and would shift all later ones.
    const std::vector<std::pair<const char*, Maker>> hostile = {
        {"unknown word of random bytes",
         [&] { return std::string("\xff").append(bytes(1 + rng() % 12)); }},
        {"a known command, a bad number",
         [&] {
             std::string c =
                 pick({"frames ", "seconds ", "load ", "weapon ", "set player.HP ", "set StageNum ",
                       "set seeds ", "set timeScale ", "set pref.STAT20 ", "spawn boss "});
             return c + pick(badNumbers);
         }},
        {"numbers cut by a NUL",
         [&] {
             // Read as a C string this would be a good "frames 1", so a refusal shows that the
             // text after the NUL counts. The NUL is built with a length because the literal "\0"
             // would append nothing.
             return pick({"frames ", "seconds ", "load ", "set player.HP "}) + "1" +
                    std::string(1, '\0') + bytes(rng() % 4);
         }},
        {"too many words",
         [&] { return pick(commands) + " 1 2 3 4 5 " + bytes(rng() % 6 + 1) + " x"; }},
        {"values out of their range",
         [&] {
             // Well-formed lines whose value or word is just not allowed. Weapon 28, for example,
             // would be kind 8 of rank 2, and kinds end at 7.
             return pick({"frames 216001", "seconds 3600.5", "load 101", "load 0",
                          "spawn mob 20 1 1", "spawn mob -1 1 1", "weapon 28", "weapon -1",
                          "set StageNum 101", "set player.SP 21", "set player.ST -0.5",
                          "set best -1", "set pref.STAT23 6", "set timeScale 100.5", "key NOPE up",
                          "touch 1 sideways 0 0", "stick move 11 0"});
         }},
        {"unknown names in bytes",
         [&] {
             // The byte FE never occurs in UTF-8, so no real name can match, whatever random bytes
             // follow. The ending gives key and set lines the shape they expect, leaving the name
             // as what is wrong.
             return pick({"press ", "scene ", "set ", "spawn ", "key "}) + "\xfe" +
                    bytes(rng() % 8) + (rng() % 2 ? " down" : " 1");
         }},
    };
    const std::vector<std::string> good = {"frames 1",      "stick move 0.5 0.5",
                                           "stick move up", "set player.HP 50",
                                           "seconds 0.05",  "dump"};

    // The scene comes first because the good commands need a stick and a player.
    std::string script = "scene PlayScene\n";
    std::vector<int> expectOk;  // 1: must succeed, 0: must be refused
    expectOk.push_back(1);
    // Runs in step with expectOk: entry i of both describes reply i, so each line added to the
    // script must push to both.
    std::vector<const char*> classOf{"scene"};
    for (int i = 0; i < 3000; ++i) {
        // Every fifth line is a good one: 600 of the 3000, which leaves 2400 hostile.
        if (i % 5 == 0) {
            script += pick(good) + "\n";
            expectOk.push_back(1);
            classOf.push_back("good");
            continue;
        }
        const auto& [name, make] = hostile[rng() % hostile.size()];
        script += make() + "\n";
        expectOk.push_back(0);
        classOf.push_back(name);
    }
    auto r = RunGame({"--headless", "--console"}, script);
    // The error output is cut to 2000 characters, as thousands of lines could bury the message.
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText.substr(0, 2000);
    // 3001 replies are due, the scene line included. The loop below indexes expectOk and classOf
    // by reply, so a different count must stop the test here.
    ASSERT_EQ(r.lines.size(), expectOk.size()) << "one reply a line";
    int refused = 0;
    for (size_t i = 0; i < r.lines.size(); ++i) {
        Json reply = ParseReply(r.lines[i]);
        ASSERT_TRUE(reply.is_object()) << "line " << i << " (" << classOf[i] << "): " << r.lines[i];
        // A dump carries the state and no "ok" to check.
        if (reply.contains("frame")) continue;  // a dump
        if (expectOk[i]) {
            EXPECT_EQ(reply["ok"], true) << "line " << i << ": " << r.lines[i];
        } else {
            EXPECT_EQ(reply["ok"], false) << "line " << i << " (" << classOf[i] << ")";
            // The type is tested first, because get would throw on an error that is no string.
            EXPECT_TRUE(reply["error"].is_string() && !reply["error"].get<std::string>().empty());
            ++refused;
        }
    }
    // 3000 lines less the 600 good ones. A hostile line answered with a dump skips the checks
    // above, and would show up here as a missing refusal.
    EXPECT_EQ(refused, 2400);
}

}  // namespace
