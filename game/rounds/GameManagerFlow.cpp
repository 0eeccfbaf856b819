// Leaving the round: the continue offer's restart, the save-point toast, save and quit.
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "game/player/MoveCharacter.h"
#include "game/records/DailyRun.h"
#include "game/rounds/GameManager.h"
#include "game/screens/ToastMessageManager.h"

eng::Routine GameManager::StartRound() {
    MoveCharacter* mc = MoveCharacter::MC;
    ResultUI->SetActive(false);
    mc->transform()->SetPosition({0, 0, 0});
    mc->HP = mc->MaxHP;
    mc->SP = mc->MaxSP;
    mc->HPBarsRefresh();
    isPaused = false;
    eng::Time::timeScale = 1;
    co_await eng::NextFrame();
}

eng::Routine GameManager::Messageafterpointonesec() {
    co_await eng::WaitSeconds(0.2f);
    ToastMessageManager::SendToastMessage("PROGRESS SAVED.");
}

void GameManager::Exit() {
    eng::SceneManager::LoadScene("Setting");
}

void GameManager::Realfilesave() {
    // The day's run is played to its end: the panel says so.
    if (daily::Active()) {
        ForceQuitUI->SetActive(true);
        return;
    }
    const int saveLevel = eng::Prefs::GetInt(RoundKeys::SaveLevelKey, 0);
    // A new run has no snapshot of its own before round 11, so round 10 is refused too.
    const bool early = StageNum < saveLevel + 10 || (saveLevel == 0 && StageNum < 11);
    if (early) {
        ForceQuitUI->SetActive(true);
        return;
    }
    // A file that could not be written (the old one stays whole): leaving now would lose
    // the run, so the player is told and plays on.
    if (!eng::Files::WriteAllText(RoundKeys::SaveFilePath(), abc)) {
        ToastMessageManager::SendToastMessage("Could not save the game.");
        return;
    }
    eng::SceneManager::LoadScene("Setting");
}
