#pragma once
// A fresh play scene per test, with its own data directory: prefs, the saved game and
// the shipped maps as the game sees them.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "EngineTest.h"
#include "content/Content.h"
#include "engine/core/SceneManager.h"
#include "engine/frame/Engine.h"
#include "engine/storage/Files.h"
#include "game/monsters/Mob.h"
#include "game/rounds/GameManager.h"

class PlaySceneTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        static bool ready = [] {
            eng::Engine::Init();
            content::Init();
            return true;
        }();
        (void)ready;
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps runs side by side (several checkouts on one machine) apart.
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("ringout-rounds-" + std::string(info->test_suite_name()) + "-" + info->name() +
                    "-" + std::to_string(getpid()));
        std::filesystem::remove_all(dataDir_);
        eng::Files::SetDataDir(dataDir_.string());
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::Files::SetDataDir({});
        std::filesystem::remove_all(dataDir_);
    }

    // Opens the play scene: its start-up (the saved game, round StageNum) runs at once.
    GameManager& Open() {
        eng::SceneManager::LoadSceneNow("PlayScene");
        return *GameManager::GM;
    }
    // Stops the round's spawning and removes its monsters, for tests that spawn their own.
    void ClearRound(GameManager& gm) {
        gm.StopRoutine("Spawn");
        for (Mob* m : scene().FindObjectsOfType<Mob>()) eng::Destroy(m->gameObject());
        Step();
    }
    int MobCount() { return static_cast<int>(scene().FindObjectsOfType<Mob>().size()); }

    std::filesystem::path dataDir_;
};
