// The saved game: the snapshot's JSON, a new run, continuing, save and quit, damage.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "PlaySceneTest.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Text.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/RoundKeys.h"
#include "game/rounds/stageSaver.h"
#include "game/screens/ForceQuitReason.h"
#include "game/screens/Swap.h"
#include "game/screens/ToastMessageManager.h"
#include "game/screens/gotosetting.h"

// Runs the saved game end to end: a scrambled record goes to the save path, the continue flag goes
// into the preferences, and opening the play scene decides between a new run and a continued one.
// The file and the flag must therefore be in place before Open(). The checks then read the run
// from GameManager and MoveCharacter, the fate of the file on disk, the error log and the toasts
// sent. In the other direction, the snapshot text in GameManager::abc is what Realfilesave() puts
// on disk. Much of this state is static or stored in preferences, so it outlives a scene and is
// set again where a check depends on it.
eng::EmbeddedTable StageMaps();

namespace {

class SaveGameTest : public PlaySceneTest {
  protected:
    // Bhappy returns its result behind a two-character prefix, the key in decimal, so the text
    // made here has the form of a real save file.
    static std::string Scramble(const std::string& json) {
        return stageSaver::Bhappy(json, RoundKeys::SaveFileValue);
    }
    // The file alone does not continue a run. With choseContinue false the record is on disk but
    // Open() starts at round 1.
    static void WriteSave(const std::string& text, bool choseContinue = true) {
        eng::Files::WriteAllText(RoundKeys::SaveFilePath(), text);
        eng::Prefs::SetBool(RoundKeys::IsContinueKey, choseContinue);
    }
    // Undoes Scramble with the same function and key: the prefix is cut off, the body goes through
    // Bhappy again, and the prefix that this second pass adds is cut off too. The file must exist
    // and hold at least two characters, because the read result is used unchecked.
    static std::string SavedJson() {
        auto text = eng::Files::ReadAllText(RoundKeys::SaveFilePath());
        return stageSaver::Bhappy(text->substr(2), RoundKeys::SaveFileValue).substr(2);
    }
};

TEST_F(SaveGameTest, SnapshotWritesTheFieldsInTheirOrder) {
    GameManager& gm = Open();
    MoveCharacter* mc = MoveCharacter::MC;
    gm.MyTrait = {3, 11};
    gm.MyWeapon[0] = WeaponData(15, 4);
    gm.MyWeapon[1] = WeaponData(26, -1);
    gm.StageNum = 31;
    mc->HP = 2;
    mc->SP = 1;
    mc->Resurrection = 1;
    // The values above were set on the live objects, not on GameData, so SV has to collect them
    // itself. It leaves the scrambled text in GameManager::abc.
    GameManager::GameData.SV(GameManager::GameData);
    EXPECT_EQ(GameManager::abc.substr(0, 2), std::to_string(RoundKeys::SaveFileValue));
    // Whole strings are compared, so a field that is moved, renamed or spaced differently fails
    // here even if it would still parse. Weapon keys read slot then part: Wd1_0 is slot 1's
    // weaponID and Wd1_1 its weaponOption. SP is stored as Sd.
    EXPECT_EQ(GameManager::abc,
              Scramble(R"({"Tr":[3,11],"Wd0_0":15,"Wd0_1":4,"Wd1_0":26,"Wd1_1":-1,"savedlevel":0,)"
                       R"("Sn":31,"Hp":2,"Sd":1,"Re":1})"));
    EXPECT_FALSE(eng::Files::Exists(RoundKeys::SaveFilePath())) << "a snapshot writes no file";
}

TEST_F(SaveGameTest, ANewRunStartsAtRoundOneWithAShortRangeWeapon) {
    // The starting weapon is drawn at random, so many seeds are tried; a single one could miss a
    // draw outside the four allowed IDs.
    for (uint64_t seed = 0; seed < 24; ++seed) {
        eng::Random::InitState(seed);
        // Leftovers of an earlier run. Without them the checks for 0 and true below could pass
        // even if opening a new run reset nothing.
        eng::Prefs::SetInt(RoundKeys::SaveLevelKey, 40);
        gotosetting::SeedCnt = 9;
        Swap::isZero = false;
        GameManager& gm = Open();
        int weapon = gm.MyWeapon[0].weaponID;
        EXPECT_TRUE(weapon == 0 || weapon == 1 || weapon == 2 || weapon == 5) << weapon;
        EXPECT_EQ(gm.MyWeapon[0].weaponOption, -1);
        EXPECT_EQ(gm.MyWeapon[1].weaponID, -1);
        EXPECT_EQ(MoveCharacter::MC->code, weapon);
        EXPECT_TRUE(Swap::isZero);
        EXPECT_EQ(gm.StageNum, 1);
        EXPECT_EQ(GameManager::GameData.Sn, 1);
        EXPECT_EQ(gotosetting::SeedCnt, 0);
        EXPECT_EQ(eng::Prefs::GetInt(RoundKeys::SaveLevelKey), 0);
        EXPECT_TRUE(gm.StartingScene->activeSelf()) << "the intro opens for a new run";
    }
}

TEST_F(SaveGameTest, AFileIsOnlyContinuedWhenThePlayerChoseTo) {
    // The record itself is a valid one for round 41, so the false flag is the only reason for the
    // run to start at round 1.
    WriteSave(
        Scramble(
            R"({"Tr":[],"Wd0_0":1,"Wd0_1":-1,"Wd1_0":-1,"Wd1_1":-1,"savedlevel":0,"Sn":41,"Hp":3,"Sd":2,"Re":0})"),
        false);
    GameManager& gm = Open();
    EXPECT_EQ(gm.StageNum, 1);
    EXPECT_TRUE(eng::Files::Exists(RoundKeys::SaveFilePath())) << "a new run leaves the file";
}

TEST_F(SaveGameTest, ContinuingRestoresTheRunAndConsumesTheFile) {
    WriteSave(Scramble(R"({"Tr":[2,7],"Wd0_0":-1,"Wd0_1":-1,"Wd1_0":16,"Wd1_1":5,"savedlevel":0,)"
                       R"("Sn":21,"Hp":1,"Sd":0,"Re":2})"));
    // Both start out different from what is expected afterwards, so the checks prove that
    // continuing writes them.
    Swap::isZero = true;
    gotosetting::SeedCnt = 4;
    GameManager& gm = Open();
    EXPECT_EQ(gm.StageNum, 21);
    EXPECT_EQ(gm.MyTrait, (std::vector<int>{2, 7}));
    EXPECT_EQ(gm.MyWeapon[0], WeaponData(-1, -1));
    EXPECT_EQ(gm.MyWeapon[1], WeaponData(16, 5));
    EXPECT_EQ(MoveCharacter::MC->code, 16) << "slot 0 is empty: slot 1's weapon is taken up";
    EXPECT_EQ(MoveCharacter::MC->Resurrection, 2);
    EXPECT_FALSE(Swap::isZero) << "the slot flag follows the slot taken up";
    EXPECT_EQ(gotosetting::SeedCnt, 0);
    // The preference takes the round continued from, Sn, and not the record's savedlevel, which is
    // 0 here. Save and quit counts its ten rounds from this number.
    EXPECT_EQ(eng::Prefs::GetInt(RoundKeys::SaveLevelKey), 21);
    EXPECT_FALSE(eng::Files::Exists(RoundKeys::SaveFilePath()));
    EXPECT_FALSE(gm.StartingScene->activeSelf());
    // Round 21 is a save point: the snapshot is taken again at once.
    std::string plain = stageSaver::Bhappy(GameManager::abc.substr(2), RoundKeys::SaveFileValue);
    EXPECT_EQ(eng::ReadJson<GD>(plain.substr(2))->Sn, 21);
}

TEST_F(SaveGameTest, ADamagedFileStartsANewRunAndIsKeptAside) {
    std::vector<std::string> errors;
    // Only error lines are collected, so the count below is not disturbed by lesser messages.
    eng::Debug::SetSink([&errors](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
    // In order: nothing at all, less than a prefix, two characters with no body, a good body
    // behind the wrong prefix, a round given as a string instead of a number, and JSON without its
    // closing brace.
    const std::string damaged[] = {"",
                                   "4",
                                   "47",
                                   "11" + Scramble("{\"Sn\":31}").substr(2),
                                   Scramble("{\"Sn\":\"31\"}"),
                                   Scramble("{\"Sn\":31")};
    for (const std::string& text : damaged) {
        errors.clear();
        // The copy of the previous text has to go first. While the plain ".bad" name is taken, the
        // next copy gets a numbered name and the check below would read the old one.
        std::filesystem::remove(RoundKeys::SaveFilePath() + ".bad");
        WriteSave(text);
        GameManager& gm = Open();
        EXPECT_EQ(gm.StageNum, 1) << text;
        EXPECT_FALSE(eng::Files::Exists(RoundKeys::SaveFilePath())) << text;
        EXPECT_EQ(eng::Files::ReadAllText(RoundKeys::SaveFilePath() + ".bad"), text);
        EXPECT_EQ(errors.size(), 1u) << text;
    }
    // The sink writes to the local vector by reference, so it must be removed before the vector
    // goes out of scope.
    eng::Debug::SetSink(nullptr);
}

// Records that parse but name no run the game can play: each is set aside under a copy of
// its own, the run starts anew and the player hears of it once.
TEST_F(SaveGameTest, ASaveWithImpossibleValuesIsSetAsideAndANewRunStarts) {
    auto record = [](const std::string& fields) { return Scramble("{" + fields + "}"); };
    // Valid up to savedlevel: a case that starts with this is refused for its remaining fields
    // alone.
    const std::string good = R"("Tr":[1],"Wd0_0":5,"Wd0_1":2,"Wd1_0":-1,"Wd1_1":-1,)"
                             R"("savedlevel":0,)";
    // The first four fail on the round; 101 is refused although 11, 21, 31 and 41 are rounds a
    // save may hold. Then come unusable weapon IDs (999, 18), weapon option 13, a run with both
    // slots empty, and trait 13.
    const std::string cases[] = {
        record(good + R"("Sn":0,"Hp":3,"Sd":2,"Re":0)"),
        record(good + R"("Sn":120,"Hp":3,"Sd":2,"Re":0)"),
        record(good + R"("Sn":101,"Hp":3,"Sd":2,"Re":0)"),
        record(good + R"("Sn":-21,"Hp":3,"Sd":2,"Re":0)"),
        record(R"("Tr":[],"Wd0_0":999,"Wd0_1":-1,"Wd1_0":-1,"Wd1_1":-1,"savedlevel":0,)"
               R"("Sn":21,"Hp":3,"Sd":2,"Re":0)"),
        record(R"("Tr":[],"Wd0_0":18,"Wd0_1":-1,"Wd1_0":-1,"Wd1_1":-1,"savedlevel":0,)"
               R"("Sn":21,"Hp":3,"Sd":2,"Re":0)"),
        record(R"("Tr":[],"Wd0_0":5,"Wd0_1":13,"Wd1_0":-1,"Wd1_1":-1,"savedlevel":0,)"
               R"("Sn":21,"Hp":3,"Sd":2,"Re":0)"),
        record(R"("Tr":[],"Wd0_0":-1,"Wd0_1":-1,"Wd1_0":-1,"Wd1_1":-1,"savedlevel":0,)"
               R"("Sn":21,"Hp":3,"Sd":2,"Re":0)"),
        record(R"("Tr":[4,13],"Wd0_0":5,"Wd0_1":-1,"Wd1_0":-1,"Wd1_1":-1,"savedlevel":0,)"
               R"("Sn":21,"Hp":3,"Sd":2,"Re":0)"),
        // Beyond any run, where the run's own additions (the heal perk, the resurrection
        // perk) would wrap.
        record(R"("Tr":[10],"Wd0_0":5,"Wd0_1":-1,"Wd1_0":-1,"Wd1_1":-1,"savedlevel":0,)"
               R"("Sn":21,"Hp":2147483647,"Sd":2,"Re":0)"),
        record(R"("Tr":[11],"Wd0_0":5,"Wd0_1":-1,"Wd1_0":-1,"Wd1_1":-1,"savedlevel":0,)"
               R"("Sn":21,"Hp":3,"Sd":2,"Re":2147483647)"),
        record(good + R"("Sn":21,"Hp":3,"Sd":2,"Re":-1)"),
        record(good + R"("Sm":21,"Hp":3,"Sd":2,"Re":0)"),  // a damaged field name
        record(good + R"("Hp":3,"Sd":2,"Re":0)"),          // a field missing
    };
    std::vector<std::string> errors;
    eng::Debug::SetSink([&errors](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
    const std::string path = RoundKeys::SaveFilePath();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        errors.clear();
        WriteSave(cases[i]);
        GameManager& gm = Open();
        EXPECT_EQ(gm.StageNum, 1);
        EXPECT_TRUE(gm.StartingScene->activeSelf());
        EXPECT_FALSE(eng::Files::Exists(path));
        // Every copy stays: the first damaged file may hold the better data.
        std::string copy = path + ".bad";
        // Numbering starts at 2 for the second copy: i = 0 expects ".bad", i = 1 ".bad.2" and i =
        // 13 ".bad.14". This holds only because no copy is removed between cases.
        if (i > 0) copy.append(".").append(std::to_string(i + 1));
        EXPECT_EQ(eng::Files::ReadAllText(copy), cases[i]);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("kept as " + copy), std::string::npos) << errors[0];
        // Empties the record of toasts first. The notice is sent in the frames after opening, so
        // exactly one message must come from these two steps.
        ToastMessageManager::TakeSent();
        Step(2);
        EXPECT_EQ(ToastMessageManager::TakeSent(), std::vector<std::string>{"Saved game damaged."});
    }
    EXPECT_EQ(eng::Files::ReadAllText(path + ".bad"), cases[0]);
    eng::Debug::SetSink(nullptr);
}

// A link in the saved game's place is not followed: it is moved aside by name, what it
// points to is neither read nor copied, and a new run starts with the player told.
TEST_F(SaveGameTest, ALinkInTheSavedGamesPlaceIsMovedAsideUnread) {
    eng::Debug::SetQuiet(true);
    const std::string path = RoundKeys::SaveFilePath();
    const std::string outside = eng::Files::persistentDataPath() + "private";
    eng::Files::WriteAllText(outside, "another user's private file");
    std::filesystem::create_symlink(outside, path);
    eng::Prefs::SetBool(RoundKeys::IsContinueKey, true);
    GameManager& gm = Open();
    EXPECT_EQ(gm.StageNum, 1);
    // The copy's name must itself be a link, which shows that the link was renamed and not
    // replaced by a copy of the target's contents.
    EXPECT_TRUE(std::filesystem::is_symlink(path + ".bad"));
    // symlink_status looks at the link and not its target, so even a dangling link left at the
    // path would be noticed.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
    EXPECT_EQ(eng::Files::ReadAllText(outside), "another user's private file");
    ToastMessageManager::TakeSent();
    Step(2);
    EXPECT_EQ(ToastMessageManager::TakeSent(), std::vector<std::string>{"Saved game damaged."});
}

TEST_F(SaveGameTest, HealthAndShieldOutsideTheirRowsAreClampedOnContinuing) {
    eng::Debug::SetQuiet(true);
    // A snapshot of the frame the character fell in, and a shield no row can draw.
    WriteSave(Scramble(R"({"Tr":[],"Wd0_0":0,"Wd0_1":-1,"Wd1_0":-1,"Wd1_1":-1,"savedlevel":0,)"
                       R"("Sn":31,"Hp":-2,"Sd":-30,"Re":0})"));
    GameManager& gm = Open();
    EXPECT_EQ(gm.StageNum, 31);
    // Values that are too low are pulled up to the nearest playable ones, Hp from -2 to 1 and Sd
    // from -30 to 0, while the rest of the record is kept. Health far above any run is treated as
    // damage instead.
    EXPECT_EQ(GameManager::GameData.Hp, 1);
    EXPECT_EQ(GameManager::GameData.Sd, 0);
    // The frames give a game over the chance to appear; with health left at -2 it could only show
    // once the scene runs.
    Step(2);
    EXPECT_FALSE(gm.ResultUI->activeSelf()) << "no game over at the start of a continued run";
}

TEST_F(SaveGameTest, ASaveThatCannotBeSetAsideOrReadIsLeftAsItIs) {
    std::vector<std::string> errors;
    eng::Debug::SetSink([&errors](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
    const std::string path = RoundKeys::SaveFilePath();
    // No copy can be made (a directory holds every name a copy could take): nothing is
    // deleted and "kept as" is never claimed.
    WriteSave(Scramble(R"({"Sn":0})"));
    // Together with the loop this occupies 1000 names, ".bad" and ".bad.2" to ".bad.1000".
    std::filesystem::create_directory(path + ".bad");
    for (int n = 2; n <= 1000; ++n)
        std::filesystem::create_directory(path + ".bad." + std::to_string(n));
    Open();
    std::filesystem::remove_all(path + ".bad");
    EXPECT_EQ(eng::Files::ReadAllText(path), Scramble(R"({"Sn":0})"));
    EXPECT_FALSE(eng::Files::Exists(path + ".bad"));
    for (const std::string& e : errors) EXPECT_EQ(e.find("kept as"), std::string::npos) << e;
    // Other errors may be logged as well, so it is enough that one of them says the file stayed.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("left as it is") != std::string::npos;
    }));
    eng::Debug::SetSink(nullptr);
}

TEST_F(SaveGameTest, AGoodSaveIsDeletedOnlyOnceItsRoundHasLoaded) {
    eng::Debug::SetQuiet(true);
    const std::string save = Scramble(
        R"({"Tr":[],"Wd0_0":0,"Wd0_1":-1,"Wd1_0":-1,"Wd1_1":-1,"savedlevel":0,"Sn":31,"Hp":3,"Sd":2,"Re":0})");
    WriteSave(save);
    static const unsigned char garbage[] = "12{not a map";
    // The size leaves out the string literal's terminating zero, so the map data is just the
    // visible characters.
    static const eng::EmbeddedFile broken[] = {{"Assets-b-11", garbage, sizeof garbage - 1}};
    eng::Resources::Register({broken, 1});
    Open();
    // The real maps must be back before the second Open(), which has to load round 31
    // successfully.
    eng::Resources::Register(StageMaps());
    EXPECT_EQ(eng::Files::ReadAllText(RoundKeys::SaveFilePath()), save)
        << "the round did not load: the run can be continued later";
    // The return to the lobby is a scene change that takes effect in the next frame.
    Step();
    EXPECT_EQ(eng::SceneManager::activeSceneName(), "Setting");

    // Only the flag is set again, not the file: reaching round 31 proves that the failed attempt
    // left a usable save. This time the round loads, and the file goes.
    eng::Prefs::SetBool(RoundKeys::IsContinueKey, true);
    EXPECT_EQ(Open().StageNum, 31);
    EXPECT_FALSE(eng::Files::Exists(RoundKeys::SaveFilePath()));
}

TEST_F(SaveGameTest, PreferencesThatCannotBeReadAreToldOnceAndLeftAlone) {
    eng::Debug::SetQuiet(true);
    // A directory in the file's place reads as an I/O error would.
    std::filesystem::create_directories(eng::Prefs::FilePath() + "/inside");
    // Preferences already in memory would hide the unreadable path, so they are read again.
    eng::Prefs::Reload();
    Open();
    ToastMessageManager::TakeSent();
    Step();
    EXPECT_EQ(ToastMessageManager::TakeSent(), std::vector<std::string>{"Progress unreadable."});
    Open();
    Step();
    EXPECT_TRUE(ToastMessageManager::TakeSent().empty()) << "told once a session";
    EXPECT_TRUE(std::filesystem::is_directory(eng::Prefs::FilePath() + "/inside"));
}

TEST_F(SaveGameTest, SaveAndQuitWaitsTenRoundsFromTheRunsStart) {
    struct Case {
        int savedLevel;  // the round the run started at (0: a new run)
        int round;
        bool accepted;
    } cases[] = {{0, 1, false},   {0, 9, false},   {0, 10, false}, {0, 11, true}, {0, 35, true},
                 {21, 21, false}, {21, 30, false}, {21, 31, true}, {21, 44, true}};
    for (const Case& c : cases) {
        GameManager& gm = Open();
        // Has to follow Open(), because starting a new run sets this preference to 0.
        eng::Prefs::SetInt(RoundKeys::SaveLevelKey, c.savedLevel);
        // An accepted case leaves its file behind, which would make the next refusal look like a
        // save.
        eng::Files::Delete(RoundKeys::SaveFilePath());
        gm.StageNum = c.round;
        // StageNum decides whether saving is allowed, while this text is what gets written.
        // SavedJson() below must return it unchanged.
        GameManager::abc = Scramble("{\"Sn\":" + std::to_string(c.round) + "}");
        gm.Realfilesave();
        EXPECT_EQ(gm.ForceQuitUI->activeSelf(), !c.accepted) << c.savedLevel << " " << c.round;
        if (!c.accepted) {
            // The panel says from when this run can be saved.
            const int from = c.savedLevel == 0 ? 11 : c.savedLevel + 10;
            const std::string reason =
                gm.ForceQuitUI->GetComponentInChildren<ForceQuitReason>()->text->text;
            // rfind with position 0 matches only at the very start, so the sentence must open the
            // text, and more may follow it.
            EXPECT_EQ(
                reason.rfind("This run can be saved from round " + std::to_string(from) + ".", 0),
                0u)
                << reason;
        }
        EXPECT_EQ(eng::Files::Exists(RoundKeys::SaveFilePath()), c.accepted)
            << c.savedLevel << " " << c.round;
        Step();
        EXPECT_EQ(eng::SceneManager::activeSceneName(), c.accepted ? "Setting" : "PlayScene");
        if (c.accepted) {
            EXPECT_EQ(SavedJson(), "{\"Sn\":" + std::to_string(c.round) + "}");
        }
    }
}

TEST_F(SaveGameTest, ASaveThatCannotBeWrittenKeepsTheRunGoing) {
    std::vector<std::string> errors;
    eng::Debug::SetSink([&errors](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
    GameManager& gm = Open();
    // Start 0 and round 31 satisfy the ten-round rule, so only the failing write can stop this
    // save.
    eng::Prefs::SetInt(RoundKeys::SaveLevelKey, 0);
    gm.StageNum = 31;
    GameManager::abc = Scramble("{\"Sn\":31}");
    // A directory in the file's place: the write fails.
    std::filesystem::create_directories(RoundKeys::SaveFilePath());
    ToastMessageManager::TakeSent();
    gm.Realfilesave();
    eng::Debug::SetSink(nullptr);
    EXPECT_FALSE(errors.empty());
    // No frame has run since the call, so Realfilesave() must send the message itself.
    EXPECT_EQ(ToastMessageManager::TakeSent(),
              std::vector<std::string>{"Could not save the game."});
    EXPECT_FALSE(gm.ForceQuitUI->activeSelf()) << "not the panel of a save made too early";
    // A scene change that was requested would happen in this frame, so the scene is checked only
    // after it.
    Step();
    EXPECT_EQ(eng::SceneManager::activeSceneName(), "PlayScene") << "the run is not lost";
}

TEST_F(SaveGameTest, ContinuingTwiceNeedsTwoSaves) {
    WriteSave(Scramble(
        R"({"Tr":[],"Wd0_0":0,"Wd0_1":-1,"Wd1_0":-1,"Wd1_1":-1,"savedlevel":0,"Sn":11,"Hp":3,"Sd":2,"Re":0})"));
    EXPECT_EQ(Open().StageNum, 11);
    // No file is written between the two calls. The first one used up the save, so the second
    // starts a new run.
    EXPECT_EQ(Open().StageNum, 1);
}

}  // namespace
