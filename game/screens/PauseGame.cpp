#include "game/screens/PauseGame.h"

#include "engine/core/Time.h"
#include "game/rounds/GameManager.h"

void PauseGame::pauseGame() {
    if (GameManager::GM) GameManager::GM->isPaused = true;
    eng::Time::timeScale = 0;
}

void PauseGame::unPauseGame() {
    if (GameManager::GM) GameManager::GM->isPaused = false;
    eng::Time::timeScale = 1;
}
