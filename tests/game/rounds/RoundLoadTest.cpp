// Loading rounds: save points, music, the HP refill, banner, background, map and bosses.
#include <string>
#include <vector>

#include "PlaySceneTest.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Text.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/RoundKeys.h"
#include "game/rounds/stageSaver.h"
#include "game/screens/ToastMessageManager.h"

// Loads rounds through GameManager and checks everything a load touches: snapshot, music, toasts,
// banner, background, map, bosses and kill target. The audio log and the sent toasts are emptied
// just before the load under test, so that what they hold afterwards was caused by it. Two tests
// register a broken map in the shared Resources; this table of the shipped maps is then registered
// again, or later loads would meet the broken one.
eng::EmbeddedTable StageMaps();

namespace {

class RoundLoadTest : public PlaySceneTest {
  protected:
    // The record of the snapshot text in GameManager::abc.
    static GD Snapshot() {
        // The snapshot starts with two key digits, which are cut off before the rest goes through
        // Bhappy with the same key. That call both scrambles and restores, and puts two digits in
        // front of its result too, hence the second cut. Call this only after a save point:
        // substr(2) throws on a text shorter than two characters.
        std::string plain =
            stageSaver::Bhappy(GameManager::abc.substr(2), RoundKeys::SaveFileValue);
        return *eng::ReadJson<GD>(plain.substr(2));
    }
    // Taking the log empties it, so a call whose result is ignored serves to forget earlier plays.
    // Sound effects are dropped along with the music.
    static std::vector<std::string> MusicPlays() {
        std::vector<std::string> clips;
        for (const eng::AudioPlay& p : eng::AudioLog::Take())
            if (p.source == "BGMSource") clips.push_back(p.clip);
        return clips;
    }
};

TEST_F(RoundLoadTest, RoundOneOfANewRun) {
    GameManager& gm = Open();
    EXPECT_EQ(gm.StageNum, 1);
    EXPECT_TRUE(GameManager::abc.empty());                       // no save point
    EXPECT_EQ(MusicPlays(), std::vector<std::string>{"bgm-0"});  // the scene's own, no change
    EXPECT_EQ(gm.BG->sprite, gm.BGImg[0]);
    EXPECT_EQ(gm.RoundTXT->text, "ROUND 1");
    EXPECT_TRUE(gm.SRAni->GetTrigger("Start"));
    auto map = stageSaver::Read(*eng::Resources::LoadText("Assets-a-1"));
    EXPECT_EQ(GameManager::Loaded.size(), map->size());
    // One record in the map is one monster, so the kill target is the number of records.
    EXPECT_EQ(gm.StageMonsternum, static_cast<int>(map->size()));
    Step();
    // The trigger was only set by the load; the animator acts on it in the next step.
    EXPECT_EQ(gm.SRAni->currentStateName(), "Start");
}

// Each block of twenty rounds has its letter, and the number is the place in the block: 55 = 2 *
// 20 + 15 gives the third letter, c, and 15. Multiples of 20 are missing here because they are
// boss rounds.
TEST_F(RoundLoadTest, MapNamesFollowTheBlocks) {
    const std::pair<int, const char*> cases[] = {
        {1, "Assets-a-1"},   {19, "Assets-a-19"}, {21, "Assets-b-1"}, {39, "Assets-b-19"},
        {55, "Assets-c-15"}, {61, "Assets-d-1"},  {99, "Assets-e-19"}};
    for (auto [round, name] : cases) EXPECT_EQ(GameManager::StageMapName(round), name);
}

TEST_F(RoundLoadTest, SavePointSnapshotsFirstAndSaysSoAfterATenthOfASecondTwice) {
    GameManager& gm = Play();
    ToastMessageManager::TakeSent();
    gm.StageNum = 11;
    gm.LoadStage(11);
    // Checked before any step: the snapshot is taken inside LoadStage itself, and only the toast
    // comes later.
    EXPECT_EQ(Snapshot().Sn, 11);
    // Eleven steps must stay silent and the twelfth brings the toast, which pins the delay to the
    // step.
    Step(11);
    EXPECT_TRUE(ToastMessageManager::TakeSent().empty());
    Step(1);
    EXPECT_EQ(ToastMessageManager::TakeSent(), std::vector<std::string>{"PROGRESS SAVED."});
    EXPECT_EQ(gm.BG->sprite, gm.BGImg[0]);
    EXPECT_EQ(gm.RoundTXT->text, "ROUND 11");
}

TEST_F(RoundLoadTest, RoundTwentyOneSnapshotsBeforeTheRefillAndRestartsTheMusic) {
    GameManager& gm = Open();
    MoveCharacter* mc = MoveCharacter::MC;
    Step();
    MusicPlays();
    ToastMessageManager::TakeSent();
    // Emptied on purpose, so that the snapshot (1 and 0) and the refilled character can be told
    // apart. If the refill ran first, the snapshot would hold full values.
    mc->HP = 1;
    mc->SP = 0;
    gm.StageNum = 21;
    gm.LoadStage(21);
    GD snap = Snapshot();
    EXPECT_EQ(snap.Sn, 21);
    EXPECT_EQ(snap.Hp, 1);  // the HP the boss round ended with
    EXPECT_EQ(snap.Sd, 0);
    EXPECT_EQ(mc->HP, mc->MaxHP);
    EXPECT_EQ(mc->SP, mc->MaxSP);
    EXPECT_EQ(MusicPlays(), std::vector<std::string>{"bgm-0"});
    // Only the refill speaks at once; the toast of the save point is still waiting for its delay.
    EXPECT_EQ(ToastMessageManager::TakeSent(), std::vector<std::string>{"HP RECOVERED"});
    EXPECT_EQ(gm.BG->sprite, gm.BGImg[1]);
    auto map = stageSaver::Read(*eng::Resources::LoadText("Assets-b-1"));
    EXPECT_EQ(GameManager::Loaded.size(), map->size());
}

TEST_F(RoundLoadTest, BossRoundsCreateTheirBossesAndSetTheKillTarget) {
    struct Case {
        int round;
        std::vector<int> templates;
        int target;
    } cases[] = {{20, {0}, 1}, {40, {1, 6}, 2}, {60, {2}, 1}, {80, {3}, 1}, {100, {4, 7}, 2}};
    for (const Case& c : cases) {
        GameManager& gm = Open();
        // Opening the scene starts round one, whose monsters would otherwise spoil the count of
        // zero at the end.
        ClearRound(gm);
        std::vector<int> made;
        for (int i = 0; i < 8; ++i)
            gm.Boss[static_cast<size_t>(i)] = [&made, i](eng::GameObject& go) {
                go.name = "Boss" + std::to_string(i);
                made.push_back(i);
            };
        // A wrong target and a position off the start, so that both checks below can pass only if
        // the load sets them.
        gm.StageMonsternum = 7;
        MoveCharacter::MC->transform()->SetPosition({3, 3, 0});
        MusicPlays();
        gm.StageNum = c.round;
        gm.LoadStage(c.round);
        EXPECT_EQ(made, c.templates) << c.round;
        EXPECT_EQ(gm.StageMonsternum, c.target) << c.round;
        EXPECT_EQ(gm.RoundTXT->text, "ROUND " + std::to_string(c.round));
        EXPECT_EQ(MoveCharacter::MC->transform()->position(), eng::Vec3(0, -2.5f, 0));
        EXPECT_EQ(gm.BG->sprite, gm.BGImg[0]) << "a boss round keeps the picture before it";
        EXPECT_EQ(MusicPlays(), std::vector<std::string>{"bgm-1"}) << c.round;
        EXPECT_EQ(MobCount(), 0) << "no spawning in a boss round";
    }
}

TEST_F(RoundLoadTest, TheBossRoundAfterRoundNineteenKeepsTheMusic) {
    GameManager& gm = Open();
    ClearRound(gm);
    MusicPlays();
    gm.StageNum = 20;
    // The only difference from the test above is this argument: without it round 20 starts bgm-1,
    // with it the music is left alone.
    gm.LoadStage(20, true);
    EXPECT_TRUE(MusicPlays().empty());
    EXPECT_EQ(gm.RoundTXT->text, "ROUND 20");
}

TEST_F(RoundLoadTest, ADamagedMapIsReportedAndGoesBackToTheLobby) {
    std::vector<std::string> errors;
    // The sink refers to the local list, so it has to be removed before the test ends.
    eng::Debug::SetSink([&errors](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
    GameManager& gm = Open();
    ToastMessageManager::TakeSent();
    static const unsigned char garbage[] = "12{not a map";
    // The length leaves out the zero byte that ends the string literal, as it is no part of the
    // map.
    static const eng::EmbeddedFile broken[] = {{"Assets-a-5", garbage, sizeof garbage - 1}};
    eng::Resources::Register({broken, 1});
    gm.LoadStage(5);
    eng::Resources::Register(StageMaps());
    eng::Debug::SetSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Assets-a-5"), std::string::npos);
    EXPECT_EQ(ToastMessageManager::TakeSent(), std::vector<std::string>{"Stage data is damaged."});
    // The change to the lobby takes effect in a step, so the scene's name is checked only after
    // it.
    Step();
    EXPECT_EQ(eng::SceneManager::activeSceneName(), "Setting");
}

}  // namespace

namespace {

class BadRoundInputTest : public RoundLoadTest {};

// Stat levels from an edited or damaged file size the character's rows: they are clamped
// to the lobby's limits (and logged), and the file is left as it was.
TEST_F(BadRoundInputTest, StatLevelsOutOfRangeAreClampedAndLogged) {
    const std::string prefs =
        R"({"STAT20":18,"STAT21":-5,"STAT22":2147483647,"STAT23":-2147483648})";
    // Written before the scene opens, so that start-up reads these levels. 18 comes down to 3, the
    // largest int to 5, and both negative levels go up to 0.
    eng::Files::WriteAllText(eng::Files::persistentDataPath() + "prefs.json", prefs);
    std::vector<std::string> warnings;
    eng::Debug::SetSink([&warnings](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Warning) warnings.emplace_back(line);
    });
    GameManager& gm = Open();
    Step(2);
    eng::Debug::SetSink(nullptr);
    EXPECT_EQ(gm.statData, (std::array<int, 4>{3, 0, 5, 0}));
    MoveCharacter* mc = MoveCharacter::MC;
    EXPECT_EQ(mc->MaxHP, 6);
    EXPECT_EQ(mc->MaxSP, 2);
    EXPECT_EQ(mc->MaxST, 8);
    // All four levels are out of range, and each gets a warning of its own.
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_NE(warnings[0].find("STAT20 = 18"), std::string::npos) << warnings[0];
    EXPECT_EQ(eng::Prefs::GetInt("STAT20"), 18) << "the stored levels are left as they were";
    EXPECT_EQ(eng::Prefs::GetInt("STAT22"), 2147483647);
    // The lobby writes the clamped levels back: the file as it was is kept first, and the
    // player is told.
    EXPECT_EQ(eng::Files::ReadAllText(eng::Files::persistentDataPath() + "prefs.json.bad"), prefs);
    EXPECT_EQ(ToastMessageManager::TakeSent(), std::vector<std::string>{"Progress file damaged."});
}

// Rounds outside the run and maps whose records cannot be played take the damaged-map
// path: the toast, the lobby, nothing indexed out of its table.
TEST_F(BadRoundInputTest, ImpossibleRoundsAndRecordsGoBackToTheLobby) {
    // Scrambles the text as a real map is, so that the fault lies in the records and not in the
    // outer form.
    auto map = [](const std::string& json) { return stageSaver::Bhappy(json, 23); };
    struct Case {
        const char* name;
        int round;
        std::string map;  // replaces Assets-a-5 when not empty
    } cases[] = {
        {"round 0", 0, ""},
        {"negative round", -20, ""},
        {"round 101", 101, ""},
        {"round 118", 118, ""},
        {"round 120", 120, ""},
        {"two key digits only", 5, "09"},
        {"unknown monster code", 5, map(R"([{"Code":25,"Time":0,"Positionx":3,"Positiony":0}])")},
        {"a round that never ends", 5,
         map(R"([{"Code":1,"Time":1e30,"Positionx":3,"Positiony":0}])")},
        {"a damaged field name", 5, map(R"([{"Cxde":1,"Time":0,"Positionx":3,"Positiony":0}])")},
        {"a place off the floor", 5,
         map(R"([{"Code":1,"Time":0,"Positionx":3e38,"Positiony":0}])")},
    };
    eng::Debug::SetQuiet(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager& gm = Open();
        ToastMessageManager::TakeSent();
        // The registered table points into these local bytes, so the shipped maps must be back
        // before this pass of the loop ends.
        std::vector<unsigned char> bytes(c.map.begin(), c.map.end());
        const eng::EmbeddedFile replaced[] = {{"Assets-a-5", bytes.data(), bytes.size()}};
        if (!c.map.empty()) eng::Resources::Register({replaced, 1});
        // Multiples of 20 are loaded as boss rounds that keep the music. Since -20 % 20 is also 0
        // in C++, the second condition sends round 0 and the negative round down the ordinary
        // path; of these rows only 120 comes here.
        if (c.round % 20 == 0 && c.round > 0) {
            gm.LoadStage(c.round, true);
        } else {
            gm.LoadStage(c.round);
        }
        eng::Resources::Register(StageMaps());
        EXPECT_EQ(ToastMessageManager::TakeSent(),
                  std::vector<std::string>{"Stage data is damaged."});
        Step();
        EXPECT_EQ(eng::SceneManager::activeSceneName(), "Setting");
    }
}

}  // namespace
