// The console's `focus lost|gained` and the pause panel's save label, as a script sees
// them: the label names the round a save keeps, or the round from which saving opens, and
// a focus loss in a round a save keeps writes the saved game until focus comes back.
#include <gtest/gtest.h>

#include <string>

#include "RunGame.h"

using scenario::RunGame;

TEST(FocusAndSaveLabel, TheLabelNamesTheKeptRoundAndFocusKeepsTheRunMeanwhile) {
    const std::string script =
        "scene Setting\nframes 2\npress start\nframes 40\nseconds 16.5\npress "
        "intro\nframes 2\n"                                                        // 0-6
        "press pause\nframes 1\ndump\npress resume\nfocus lost\nframes 1\ndump\n"  // 7-13
        "focus gained\nframes 1\npress resume\nset StageNum 11\nload 11\n"         // 14-18
        "set StageNum 13\nload 13\nframes 2\npress pause\nframes 1\ndump\n"        // 19-24
        "press resume\nframes 1\ndump\nfocus lost\nframes 1\ndump\n"               // 25-30
        "focus gained\nframes 1\ndump\nfocus sideways\nfocus\n";                   // 31-35
    auto r = RunGame({"--headless", "--console", "--seed", "5"}, script);
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    ASSERT_EQ(r.lines.size(), 36u);

    auto early = r.Reply(9);
    EXPECT_EQ(early["texts"]["save"], "SAVING FROM ROUND 11");
    auto earlyAway = r.Reply(13);
    EXPECT_TRUE(earlyAway["game"]["isPaused"].get<bool>()) << "focus loss pauses";
    EXPECT_FALSE(earlyAway["saveFile"].get<bool>()) << "round 1 is not kept";

    EXPECT_EQ(r.Reply(24)["texts"]["save"], "SAVE & QUIT \u00b7 ROUND 11");
    auto playing = r.Reply(27);
    EXPECT_FALSE(playing["texts"].contains("save")) << "only while the pause panel shows";
    EXPECT_FALSE(playing["saveFile"].get<bool>());
    auto away = r.Reply(30);
    EXPECT_EQ(away["scene"], "PlayScene");
    EXPECT_TRUE(away["saveFile"].get<bool>());
    auto back = r.Reply(33);
    EXPECT_EQ(back["scene"], "PlayScene");
    EXPECT_FALSE(back["saveFile"].get<bool>()) << "the run goes on: its file is gone again";
    for (size_t i : {34u, 35u}) {
        auto refused = r.Reply(i);
        EXPECT_FALSE(refused["ok"].get<bool>());
        EXPECT_EQ(refused["error"], "usage: focus lost|gained");
    }
}
