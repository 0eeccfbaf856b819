#pragma once
// The real play scene, with its round's monsters cleared, for the bosses: their templates,
// the banner, the round loading their deaths lead to. The player stands where a test puts
// it and cannot lose; a boss's first frame runs with the next Frame().
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/frame/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Files.h"
#include "game/boss/Boss.h"
#include "game/monsters/Mob.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"
#include "game/screens/ToastMessageManager.h"
#include "tests/support/ContentTest.h"

namespace boss_test {

class BossScene : public testing_support::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        eng::Random::InitState(7);
        eng::SceneManager::LoadSceneNow("PlayScene");
        gm = GameManager::GM;
        mc = MoveCharacter::MC;
        // The round's spawning and the intro are not under test.
        gm->StopRoutine("Spawn");
        for (Mob* m : scene().FindObjectsOfType<Mob>()) eng::Destroy(m->gameObject());
        if (gm->StartingScene) gm->StartingScene->SetActive(false);
        gm->isPaused = false;
        eng::Time::timeScale = 1;
        Frame();
        Hold({0, -4});
        ToastMessageManager::TakeSent();
    }

    static void Seconds(float s) { Frame(static_cast<int>(s * 60 + 0.5f)); }

    // The player stands still at `at`, as a post that nothing can knock over.
    void Hold(eng::Vec2 at) {
        mc->transform()->SetPosition({at.x, at.y, 0});
        auto* body = mc->GetComponent<eng::Rigidbody2D>();
        body->bodyType = eng::RigidbodyType2D::Static;
        mc->HP = mc->MaxHP = 20;  // the most pips the HUD has
    }

    // Boss template `index` at the origin, in boss round `round`.
    Boss* Spawn(int index, int round) {
        gm->StageNum = round;
        eng::GameObject* go = eng::Instantiate(gm->Boss[static_cast<size_t>(index)], {0, 0, 0},
                                               eng::Quat::identity());
        return go->GetComponent<Boss>();
    }

    template <class T>
    size_t Count() {
        return scene().FindObjectsOfType<T>().size();
    }

    GameManager* gm = nullptr;
    MoveCharacter* mc = nullptr;
};

}  // namespace boss_test
