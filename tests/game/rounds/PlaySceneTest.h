#pragma once
// A fresh play scene per test, with its own data directory: prefs, the saved game and
// the shipped maps as the game sees them.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ContentTest.h"
#include "PastIntro.h"
#include "content/Content.h"
#include "engine/core/SceneManager.h"
#include "engine/frame/Engine.h"
#include "engine/storage/Files.h"
#include "game/monsters/Mob.h"
#include "game/rounds/GameManager.h"

class PlaySceneTest : public testing_support::ContentTest {
  protected:
    // Opens the play scene: its start-up (the saved game, round StageNum) runs at once.
    GameManager& Open() {
        eng::SceneManager::LoadSceneNow("PlayScene");
        return *GameManager::GM;
    }
    // Opens the play scene and lets play begin at once, past a new run's intro.
    GameManager& Play() {
        GameManager& gm = Open();
        testing_support::SkipIntro();
        return gm;
    }
    // Stops the round's spawning and removes its monsters, for tests that spawn their own.
    void ClearRound(GameManager& gm) {
        gm.StopRoutine("Spawn");
        for (Mob* m : scene().FindObjectsOfType<Mob>()) eng::Destroy(m->gameObject());
        Step();
    }
    int MobCount() { return static_cast<int>(scene().FindObjectsOfType<Mob>().size()); }
};
