// Start-up and round loading.
#include "game/rounds/GameManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Text.h"
#include "game/boss/Boss.h"
#include "game/player/MoveCharacter.h"
#include "game/records/DailyRun.h"
#include "game/records/Records.h"
#include "game/rounds/RunStatics.h"
#include "game/rounds/StatLevels.h"
#include "game/rounds/stageSaver.h"
#include "game/screens/ToastMessageManager.h"

GameManager* GameManager::GM = nullptr;
std::string GameManager::abc;
std::vector<SpawnDatum> GameManager::Loaded;
GD GameManager::GameData;

// The day's run finds the run statics as the program found them at its start.
static const bool freshDailyRun = (daily::SetFreshStartHook(ResetRunStatics), true);

static eng::ResetHook hook([] {
    GameManager::GM = nullptr;
    GameManager::abc.clear();
    GameManager::Loaded.clear();
    GameManager::GameData = GD{};
});

void GameManager::Awake() {
    GM = this;
    // A run that ended while a boss lived must not leave its count to the next one.
    ::Boss::ResetCounters();
    // The day's run (its draws started from the day's seed) is played with the base stats.
    if (daily::Active()) records::Records::DailyStarted(daily::Date());
    for (int i = 0; i < StatLevels::Count; ++i)
        statData[static_cast<size_t>(i)] = daily::Active() ? 0 : StatLevels::Read(i);
    isPaused = false;
    eng::Time::timeScale = 1;
    GameData.LD();
    Setting();
    LoadStage(StageNum);
    if (!stageDamaged) GD::ContinuedRoundLoaded();
}

void GameManager::OnDestroy() {
    if (GM == this) GM = nullptr;
    // A screen that held the game (pause, result) does not hold the next scene.
    eng::Time::timeScale = 1;
}

void GameManager::LoadStage(int num) {
    // Tables are by block of twenty rounds: a round outside the run has no map or bosses.
    if (num < 1 || num > 100)
        return StageDataDamaged("round " + std::to_string(num), "no such round");
    records::Records::RoundReached(num);
    MoveCharacter* mc = MoveCharacter::MC;
    // Save point: the snapshot is taken before anything else of the round changes.
    if (num >= 10 && num % 10 == 1) {
        GameData.SV(GameData);
        StartRoutine(Messageafterpointonesec());
    }
    if (num % 20 == 1 && num >= 10) {
        PlayMusic(0);
        mc->HP = mc->MaxHP;
        ToastMessageManager::SendToastMessage("HP RECOVERED");
    } else if (num % 20 == 0) {
        PlayMusic(1);
        LoadStage(num, false);
        return;
    }
    BG->sprite = BGImg[static_cast<size_t>((num - 1) / 20)];
    SRAni->SetTrigger("Start");
    RoundTXT->text = "ROUND " + std::to_string(num);
    mc->SP = mc->MaxSP;
    mc->HPBarsRefresh();
    monsterIkilledThisStage = 0;

    const std::string name = StageMapName(num);
    auto text = eng::Resources::LoadText(name);
    if (!text) return StageDataDamaged(name, "the map is missing");
    std::string why;
    auto records = stageSaver::Read(*text, &why);
    if (!records) return StageDataDamaged(name, why);
    Loaded = std::move(*records);

    isSpawnDone = false;
    StageMonsternum = static_cast<int>(Loaded.size());
    StartRoutine("Spawn", Spawn());
}

void GameManager::LoadStage(int num, bool) {
    if (num < 20 || num > 100 || num % 20 != 0)
        return StageDataDamaged("round " + std::to_string(num), "no boss round");
    records::Records::RoundReached(num);
    MoveCharacter* mc = MoveCharacter::MC;
    SRAni->SetTrigger("Start");
    RoundTXT->text = "ROUND " + std::to_string(num);
    mc->SP = mc->MaxSP;
    mc->HPBarsRefresh();
    mc->transform()->SetPosition({0, -2.5f, 0});
    if (auto* body = mc->GetComponent<eng::Rigidbody2D>()) body->SetVelocity({0, 0});
    monsterIkilledThisStage = 0;
    isSpawnDone = false;
    eng::Instantiate(Boss[static_cast<size_t>(num / 20 - 1)], {0, 0, 0}, eng::Quat::identity());
    switch (num) {
        case 20:
        case 60:
        case 80:
            StageMonsternum = 1;
            break;
        case 40:
            eng::Instantiate(Boss[6], {0, 0, 0}, eng::Quat::identity());
            StageMonsternum = 2;
            break;
        case 100:
            StageMonsternum = 2;
            eng::Instantiate(Boss[7], {0, 0, 0}, eng::Quat::identity());
            break;
        default:
            break;
    }
}

// A round without a readable map cannot be played: say so and go back to the lobby.
void GameManager::StageDataDamaged(const std::string& name, const std::string& why) {
    stageDamaged = true;
    eng::Debug::LogError("stage map " + name + " cannot be read: " + why);
    ToastMessageManager::SendToastMessage("Stage data is damaged.");
    eng::SceneManager::LoadScene("Setting");
}
