// The virtual pad alone, through the console: from the title through the lobby's start
// and the intro into round 1, a fight that beats a monster, the pause by Start, the save
// refused so early and the way out to the lobby, and a new start; the focus moves between
// the lobby's buttons and the settings panel changes and keeps a setting.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ConsoleSession.h"
#include "RunGame.h"

namespace {

using Json = nlohmann::ordered_json;
using scenario::ConsoleSession;
using scenario::RunGame;

// A button pressed and let go, then a frame.
std::string Tap(const std::string& button) {
    return "pad button " + button + " down\nframes 1\npad button " + button + " up\nframes 1\n";
}

// Plays by the pad alone, looking at the dump between inputs as a player looks at the
// screen: only `pad` commands, `frames` and `dump`.
class PadPlayer {
  public:
    explicit PadPlayer(ConsoleSession& game) : game_(game) {}
    void Send(const std::string& lines) {
        size_t from = 0;
        while (from < lines.size()) {
            size_t end = lines.find('\n', from);
            std::string line = lines.substr(from, end - from);
            from = end == std::string::npos ? lines.size() : end + 1;
            if (line.empty()) continue;
            Json reply = game_.Send(line);
            ASSERT_TRUE(reply.is_object()) << line << "\n" << game_.stderrText();
            ASSERT_EQ(reply["ok"], true) << line << " -> " << reply;
        }
    }
    Json Dump() { return game_.Send("dump"); }
    // A stick pushed all the way in direction (x, y), y up, as SDL's axis values.
    void Stick(const char* side, double x, double y) {
        const double n = std::hypot(x, y);
        const auto axis = [n](double v) { return std::to_string(static_cast<int>(v / n * 32767)); };
        Send(std::string("pad axis ") + side + "x " + (n > 0 ? axis(x) : "0") + "\npad axis " +
             side + "y " + (n > 0 ? axis(-y) : "0") + "\n");
    }
    // Aims the right stick, holds the trigger a moment and lets go: the dash.
    void Attack(double x, double y) {
        Stick("right", x, y);
        Send("pad axis righttrigger 32767\nframes 2\npad axis righttrigger 0\nframes 1\n");
    }

  private:
    ConsoleSession& game_;
};

TEST(PadJourney, FromTheTitleToAFightAndBackWithThePadAlone) {
    ConsoleSession game({"--headless", "--console", "--seed", "3"});
    PadPlayer pad(game);
    pad.Send("pad connect\nscene Title\nframes 2\n" + Tap("a") + "frames 2\n");
    EXPECT_EQ(pad.Dump()["scene"], "Setting") << "south on the title's START";
    pad.Send(Tap("a") + "seconds 3\n");
    Json intro = pad.Dump();
    EXPECT_EQ(intro["scene"], "PlayScene") << "south on the lobby's START, focused first";
    EXPECT_TRUE(intro["screens"]["StartingScene"].get<bool>()) << "a new run's intro";
    // The story runs its lines first; south on its START once that shows.
    for (int i = 0; i < 40 && pad.Dump()["screens"]["StartingScene"].get<bool>(); ++i)
        pad.Send("seconds 1\n" + Tap("a"));
    Json play = pad.Dump();
    ASSERT_FALSE(play["screens"]["StartingScene"].get<bool>()) << "south starts the round";
    EXPECT_EQ(play["timeScale"], 1.0);

    // The left stick walks right; the right stick aims up and the trigger's release dashes.
    pad.Stick("left", 1, 0);
    pad.Send("seconds 0.5\n");
    pad.Stick("left", 0, 0);
    EXPECT_GT(pad.Dump()["player"]["x"].get<double>(), 0.5) << "the left stick walked right";
    pad.Attack(0, 1);
    Json dash = pad.Dump()["player"];
    EXPECT_TRUE(dash["rolling"].get<bool>()) << "letting go of the trigger attacked";
    EXPECT_GT(dash["vy"].get<double>(), 0) << "up, where the right stick pointed";
    pad.Stick("right", 0, 0);

    // The fight: back towards the middle when near the rim, else a dash at the nearest
    // monster, until one is beaten.
    Json state = pad.Dump();
    for (int i = 0; i < 400 && state["game"]["monsterIkilled"] == 0; ++i) {
        ASSERT_FALSE(state["screens"]["ResultUI"].get<bool>()) << "the character fell";
        const double x = state["player"]["x"], y = state["player"]["y"];
        const Json* nearest = nullptr;
        double best = 1e9;
        for (const Json& m : state["mobs"]) {
            const double d = std::hypot(m["x"].get<double>() - x, m["y"].get<double>() - y);
            if (!m["isDead"].get<bool>() && d < best) {
                best = d;
                nearest = &m;
            }
        }
        if (std::hypot(x, y) > 3) {
            pad.Stick("left", -x, -y);
            pad.Send("frames 15\n");
            pad.Stick("left", 0, 0);
        } else if (nearest) {
            pad.Attack((*nearest)["x"].get<double>() - x, (*nearest)["y"].get<double>() - y);
            pad.Send("frames 28\n");
        } else {
            pad.Send("frames 10\n");
        }
        state = pad.Dump();
    }
    EXPECT_GE(state["game"]["monsterIkilled"].get<int>(), 1) << "a monster beaten by the pad";

    // Start pauses; SAVE & QUIT, two down, is refused before the first save point and the
    // panel that says so starts on BACK; right to LEAVE WITHOUT SAVING.
    pad.Send(Tap("start"));
    Json paused = pad.Dump();
    EXPECT_TRUE(paused["screens"]["Pause"].get<bool>());
    EXPECT_TRUE(paused["game"]["isPaused"].get<bool>());
    pad.Send(Tap("dpdown") + Tap("dpdown") + Tap("a") + "frames 20\n");
    EXPECT_TRUE(pad.Dump()["screens"]["ForceQuitUI"].get<bool>()) << "too early to save";
    pad.Send(Tap("dpright") + Tap("a") + "frames 5\n");
    Json lobby = pad.Dump();
    EXPECT_EQ(lobby["scene"], "Setting") << "left the run for the lobby";
    EXPECT_FALSE(lobby["saveFile"].get<bool>());

    // And in again: START is focused in the lobby once more.
    pad.Send(Tap("a") + "seconds 3\n");
    Json again = pad.Dump();
    EXPECT_EQ(again["scene"], "PlayScene");
    EXPECT_TRUE(again["screens"]["StartingScene"].get<bool>()) << "a new run begins";
    EXPECT_EQ(again["game"]["StageNum"], 1);
    EXPECT_EQ(game.Close(), 0) << game.stderrText();
}

TEST(PadJourney, TheSettingsPanelByPadChangesAndKeepsASetting) {
    // Lobby: START is focused; up to a stat card's button, up again to SETTINGS above it.
    std::string script = "pad connect\nscene Setting\nframes 2\n" + Tap("dpup") + Tap("dpup") +
                         Tap("a") + "frames 20\ndump\n" +
                         // The music slider is focused first; left turns it down a tenth.
                         Tap("dpleft") + Tap("dpleft") + "dump\n" + Tap("b") + "press back\n";
    auto r = RunGame({"--headless", "--console"}, script);
    ASSERT_EQ(r.exitStatus, 0) << r.stderrText;
    std::vector<Json> dumps;
    for (const std::string& line : r.lines)
        if (Json j = Json::parse(line); j.contains("frame")) dumps.push_back(j);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["settings"]["music"], 1.0);
    EXPECT_EQ(dumps[1]["settings"]["music"], 0.8) << "two steps down on the music slider";
    EXPECT_EQ(Json::parse(r.lines.back())["ok"], false) << "east closed the panel: no back left";
}

}  // namespace
