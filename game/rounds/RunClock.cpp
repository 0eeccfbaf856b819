/*
 * Starts the run's figures from zero on waking, then each frame adds the frame's time to two
 * totals and copies the manager's counts.
 */
#include "game/rounds/RunClock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/records/Records.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/RunFigures.h"

void RunClock::Awake() {
    RunFigures::Reset();
}

void RunClock::Update() {
    RunFigures::seconds += eng::Time::deltaTime;
    records::Records::AddPlayTime(eng::Time::deltaTime);
    if (const GameManager* gm = GetComponent<GameManager>()) {
        // Overwritten rather than summed, so they match the manager after each update.
        RunFigures::rounds = gm->StageNum;
        RunFigures::defeated = gm->monsterIkilled;
    }
}
