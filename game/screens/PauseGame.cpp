#include "game/screens/PauseGame.h"

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/records/Records.h"
#include "game/rounds/GameManager.h"

void PauseGame::pauseGame() {
    if (GameManager::GM) GameManager::GM->isPaused = true;
    eng::Time::timeScale = 0;
    // A paused game may be left for good (a phone's app switcher): what was earned is on
    // disk before the panel is up.
    eng::Prefs::Flush();
    records::Records::Flush();
}

void PauseGame::unPauseGame() {
    if (GameManager::GM) GameManager::GM->isPaused = false;
    eng::Time::timeScale = 1;
}
