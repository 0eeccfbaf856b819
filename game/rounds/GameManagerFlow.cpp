// Leaving the round: the continue offer's restart, the save-point toast, save and quit.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "game/player/MoveCharacter.h"
#include "game/records/DailyRun.h"
#include "game/rounds/FocusSave.h"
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
    // Leaving without saving leaves no file of this run behind, even one the background kept.
    if (auto* keeper = GetComponent<FocusSave>()) keeper->Leave(false);
    eng::SceneManager::LoadScene("Setting");
}

bool GameManager::SaveAccepted() const {
    // The day's run is played to its end: never saved, nor kept in the background.
    if (daily::Active()) return false;
    const int saveLevel = eng::Prefs::GetInt(RoundKeys::SaveLevelKey, 0);
    // A new run has no snapshot of its own before round 11, so round 10 is refused too.
    const bool early = StageNum < saveLevel + 10 || (saveLevel == 0 && StageNum < 11);
    const bool over = ResultUI && ResultUI->activeInHierarchy();
    return !early && !over && !abc.empty();
}

void GameManager::Realfilesave() {
    if (!SaveAccepted()) {
        ForceQuitUI->SetActive(true);
        return;
    }
    // A file that could not be written (the old one stays whole): leaving now would lose
    // the run, so the player is told and plays on.
    if (!eng::Files::WriteAllText(RoundKeys::SaveFilePath(), abc)) {
        ToastMessageManager::SendToastMessage("Could not save the game.");
        return;
    }
    if (auto* keeper = GetComponent<FocusSave>()) keeper->Leave(true);
    eng::SceneManager::LoadScene("Setting");
}
