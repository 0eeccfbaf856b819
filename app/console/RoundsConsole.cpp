// The console's round commands and dump sections: loading a round, setting the round,
// the seed balance, the best round and plain preferences; the manager's round fields, the
// round banner, the screens, the music, the toasts and sounds of each dump's interval, the
// preferences and the saved-game file.
#include <climits>
#include <cmath>
#include <initializer_list>
#include <string>

#include "app/console/ConsoleRegistry.h"
#include "app/console/DumpOrder.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/RoundKeys.h"
#include "game/rounds/Seeds.h"
#include "game/rounds/StatLevels.h"
#include "game/screens/StatManager.h"
#include "game/screens/ToastMessageManager.h"
#include "game/screens/gotosetting.h"

namespace console {

namespace {

// Takes exactly one argument. The count and range are checked here, while the manager is looked up
// inside the step, so a missing one is an error reply from running it rather than a refusal. The
// narrowing to int follows the range check, so it can't lose digits.
Parsed Load(const Args& a) {
    long long n = 0;
    if (a.size() != 1 || !ParseInt(a[0], n) || n < 1 || n > 100)
        return Parsed::Refuse("usage: load N (1 to 100)");
    return Parsed::Run([round = static_cast<int>(n)] {
        if (!GameManager::GM) return Reply::Error("no game manager: open PlayScene first");
        GameManager::GM->LoadStage(round);
        return Reply::Ok();
    });
}

// One handler serves three registered keys; the key picks both the range and where the value goes.
Parsed SetInt(const std::string& key, const std::string& value) {
    // The round, the seed balance (which only saturates) and the best round a run can reach.
    const long long hi = key == "seeds" ? INT_MAX : 100;
    // StageNum starts at 1, so 0 is refused for it but accepted for seeds and best.
    const long long lo = key == "StageNum" ? 1 : 0;
    long long v = 0;
    if (!ParseIntIn(value, lo, hi, v)) return Parsed::Refuse(IntRangeError(key, lo, hi));
    // The key is copied into the step because the parameter is a reference that may be gone by the
    // time the step runs.
    return Parsed::Run([key, n = static_cast<int>(v)] {
        if (key == "StageNum") {
            if (!GameManager::GM) return Reply::Error("no game manager: open PlayScene first");
            GameManager::GM->StageNum = n;
        } else if (key == "seeds") {
            // An open lobby shows the new balance and sells against it.
            if (StatManager::SM)
                StatManager::SM->SetMN(n);
            else
                Seeds::SetBalance(n);
        } else {
            // Reached by every key not named above, which with the registrations below means best.
            Seeds::SetBestRound(n);
        }
        return Reply::Ok();
    });
}

// Receives the whole key, prefix included: "pref.STAT21" leaves "STAT21" after the cut.
Parsed SetPref(const std::string& key, const std::string& value) {
    const std::string name = key.substr(5);  // after "pref."
    if (name == RoundKeys::IsContinueKey) {
        if (value != "true" && value != "false" && value != "1" && value != "0")
            return Parsed::Refuse("isContinue must be true or false");
        // Both spellings are reduced to a bool here, so "1" and "true" store the same thing.
        return Parsed::Run([name, on = value == "true" || value == "1"] {
            eng::Prefs::SetBool(name, on);
            return Reply::Ok();
        });
    }
    // The length test comes first so that name[5] exists; rfind from position 0 is a starts-with
    // test. STAT23 passes, with its last digit later choosing entry 3 of MaxLevel, while STAT24
    // fails on that digit.
    bool stat = name.size() == 6 && name.rfind(RoundKeys::StatKeyFormat, 0) == 0 &&
                name[5] >= '0' && name[5] <= '3';
    if (!stat && name != RoundKeys::SaveLevelKey)
        return Parsed::Refuse("unknown preference: " + name +
                              " (STAT20..STAT23, isContinue, SAVELEVEL)");
    // A stat goes up to the lobby's maximum; a run starts at round 0 (new) to 100.
    const long long hi = stat ? StatLevels::MaxLevel[static_cast<size_t>(name[5] - '0')] : 100;
    long long v = 0;
    if (!ParseIntIn(value, 0, hi, v)) return Parsed::Refuse(IntRangeError(name, 0, hi));
    return Parsed::Run([name, n = static_cast<int>(v)] {
        eng::Prefs::SetInt(name, n);
        return Reply::Ok();
    });
}

// The index of `clip` in `clips`, or -1.
int IndexOf(const std::vector<std::shared_ptr<const eng::AudioClip>>& clips,
            const std::shared_ptr<const eng::AudioClip>& clip) {
    // The null test keeps a source without a clip from matching an empty slot in the list.
    for (size_t i = 0; i < clips.size(); ++i)
        if (clip && clips[i] == clip) return static_cast<int>(i);
    return -1;
}

// Plays are logged with a clip name, so the match is by name. Empty slots are skipped but still
// counted, which keeps the result a position in SoundFiles; of two clips with one name, the first
// wins.
int EffectIndex(const GameManager& gm, const std::string& clipName) {
    for (size_t i = 0; i < gm.SoundFiles.size(); ++i)
        if (gm.SoundFiles[i] && gm.SoundFiles[i]->name == clipName) return static_cast<int>(i);
    return -1;
}

// Reads the object's own active flag, not its parents'; a null object counts as not shown.
bool Shown(const eng::GameObject* go) {
    return go && go->activeSelf();
}

void DumpGame(Json& root, const GameManager& gm, const DumpSections& wanted) {
    if (wanted.Wants("game")) {
        Json game = Json::object();
        game["StageNum"] = gm.StageNum;
        game["isPaused"] = gm.isPaused;
        game["StageMonsternum"] = gm.StageMonsternum;
        game["monsterIkilledThisStage"] = gm.monsterIkilledThisStage;
        game["monsterIkilled"] = gm.monsterIkilled;
        game["statData"] = gm.statData;
        MergeSection(root, "game", std::move(game), dump_order::kGame);
    }

    if (wanted.Wants("statics"))
        MergeSection(root, "statics",
                     {{"SeedCnt", gotosetting::SeedCnt}, {"isEnding", gotosetting::isEnding}},
                     dump_order::kStatics);

    // The pause panel and CashObj are merged into this same section by another dump, so it must
    // not be assigned over.
    if (wanted.Wants("screens")) {
        Json screens = Json::object();
        screens["ResultUI"] = Shown(gm.ResultUI);
        screens["WPG"] = Shown(gm.WPGObject);
        screens["WUUI"] = Shown(gm.WUUIObject);
        screens["ForceQuitUI"] = Shown(gm.ForceQuitUI);
        screens["StartingScene"] = Shown(gm.StartingScene);
        screens["StageInfo"] = Shown(gm.ShowmeStageInfoObject);
        screens["BossImg"] = Shown(gm.BossImgObject);
        MergeSection(root, "screens", std::move(screens), dump_order::kScreens);
    }

    if (wanted.Wants("texts"))
        MergeSection(root, "texts", {{"RoundTXT", gm.RoundTXT ? gm.RoundTXT->text : std::string()}},
                     dump_order::kTexts);

    // Returning here works because music is the last section; one added below would vanish
    // whenever music isn't wanted.
    if (!wanted.Wants("music")) return;
    const eng::AudioSource* music = gm.BGMSource;
    // Track is -1 without a source or when its clip is not in BGMFiles. Volume is rounded to six
    // decimals, so 0.300000012 is written as 0.3.
    root["music"] = {{"track", music ? IndexOf(gm.BGMFiles, music->clip()) : -1},
                     {"playing", music && music->isPlaying()},
                     {"volume", music ? std::round(music->volume() * 1e6) / 1e6 : 0.0}};
}

// Takes the toasts and plays gathered so far. A list gets its key with its first entry.
void DumpEvents(Json& root, const GameManager* gm) {
    Json& events = root["events"];
    for (const std::string& t : ToastMessageManager::TakeSent()) events["toasts"].push_back(t);
    for (const eng::AudioPlay& play : eng::AudioLog::Take()) {
        // Without a manager there is no SoundFiles to index into, so plays are passed over.
        if (!gm || play.source != "SoundSource") continue;
        int index = EffectIndex(*gm, play.clip);
        if (index >= 0) events["sounds"].push_back(index);
    }
}

void DumpPrefs(Json& root, const DumpSections& wanted) {
    if (wanted.Wants("prefs")) {
        Json prefs = Json::object();
        prefs["seeds"] = Seeds::Balance();
        prefs["best"] = Seeds::BestRound();
        for (int i = 0; i < 4; ++i)
            prefs[RoundKeys::StatKey(i)] = eng::Prefs::GetInt(RoundKeys::StatKey(i), 0);
        prefs["isContinue"] = eng::Prefs::GetBool(RoundKeys::IsContinueKey, false);
        prefs["SAVELEVEL"] = eng::Prefs::GetInt(RoundKeys::SaveLevelKey, 0);
        MergeSection(root, "prefs", prefs, dump_order::kPrefs);
    }
    // Tests for the file's existence without reading it.
    if (wanted.Wants("saveFile")) root["saveFile"] = eng::Files::Exists(RoundKeys::SaveFilePath());
}

// The manager may be null: its sections are then left out, while events and preferences are still
// dumped. Events are taken only when wanted, so a dump that leaves them out doesn't use them up.
void Dump(Json& root, const DumpSections& wanted) {
    const GameManager* gm = GameManager::GM;
    if (gm) DumpGame(root, *gm, wanted);
    if (wanted.Wants("events")) DumpEvents(root, gm);
    DumpPrefs(root, wanted);
}

// Another key given to SetInt needs its own branch there, or it would set the best round.
ConsoleRegistration rounds([] {
    RegisterCommand("load", Load);
    RegisterSetKey("StageNum", SetInt);
    RegisterSetKey("seeds", SetInt);
    RegisterSetKey("best", SetInt);
    RegisterSetKey("pref.", SetPref);
    RegisterDump(Dump);
});

}  // namespace

}  // namespace console
