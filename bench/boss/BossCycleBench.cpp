// What a boss adds to a busy arena frame, headless: the play scene with sixty monsters of
// mixed kinds engaging the player and a hundred monster bullets in flight (as the busy
// arena bench keeps them), first alone, then with the storm colossus running whole
// cycles: its dash, two rings of eight, the jump that turns its box into a trigger, the
// spiral of eight and the recoil, with all of its bullets in flight. The costliest cycle:
// the others create fewer objects and switch no collider. Blocks with and without the
// boss alternate, one cycle long each, so that both see the machine at the same moments;
// the medians are compared.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/common/ArenaCrowd.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/frame/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Files.h"
#include "game/boss/Boss.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"

namespace {

constexpr int kMonsters = 60;
constexpr int kBullets = 100;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kRefillEvery = 15;
constexpr size_t kColossus = 7;
constexpr int kCycleFrames = 495;  // dash 2.2 s, rings 2.4 s, jump and recoil 3.65 s
constexpr int kEntranceFrames = 390;

class Arena {
  public:
    Arena() {
        eng::Debug::SetQuiet(true);
        eng::ProgramState::Reset();
        eng::Engine::Init();
        content::Init();
        eng::Files::SetDataDir("/tmp/ringout-bench-boss");
        eng::SceneManager::LoadSceneNow("PlayScene");
        gm_ = GameManager::GM;
        gm_->StopRoutine("Spawn");
        gm_->StageMonsternum = 1 << 30;
        gm_->StageNum = 100;
        if (gm_->StartingScene) gm_->StartingScene->SetActive(false);
        eng::Time::timeScale = 1;
        MoveCharacter::MC->GetComponent<eng::Rigidbody2D>()->bodyType =
            eng::RigidbodyType2D::Static;
        Frame();
        MoveCharacter::MC->HP = 1 << 30;
        Refill();
        for (int i = 0; i < 180; ++i) Frame();
    }
    ~Arena() { eng::ProgramState::Reset(); }

    // Sixty monsters and a hundred of the arena's own bullets (not the boss's).
    void Refill() { crowd_.Refill(*gm_, kMonsters, kBullets); }

    void Frame() {
        if (++sinceRefill_ >= kRefillEvery) {
            Refill();
            sinceRefill_ = 0;
        }
        eng::Engine::Frame(kFrame);
    }

    // Mean microseconds a frame over `frames` frames (refills not counted).
    double Block(int frames) {
        using Clock = std::chrono::steady_clock;
        Clock::duration spent{};
        for (int i = 0; i < frames; ++i) {
            if (++sinceRefill_ >= kRefillEvery) {
                Refill();
                sinceRefill_ = 0;
            }
            auto t0 = Clock::now();
            eng::Engine::Frame(kFrame);
            spent += Clock::now() - t0;
        }
        return std::chrono::duration<double, std::micro>(spent).count() / frames;
    }

    Boss* SpawnColossus() {
        Boss* boss = eng::Instantiate(gm_->Boss[kColossus], {0, 0, 0}, eng::Quat::identity())
                         ->GetComponent<Boss>();
        boss->HP = 1 << 30;
        return boss;
    }

  private:
    GameManager* gm_ = nullptr;
    bench_common::ArenaCrowd crowd_;
    int sinceRefill_ = 0;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_BossCycleOverBusyArena(benchmark::State& state) {
    for (auto _ : state) {
        Arena arena;
        std::vector<double> without, with;
        for (int round = 0; round < 5; ++round) {
            without.push_back(arena.Block(kCycleFrames));
            Boss* boss = arena.SpawnColossus();
            for (int i = 0; i < kEntranceFrames; ++i) arena.Frame();
            with.push_back(arena.Block(kCycleFrames));
            eng::Destroy(boss->gameObject());
            // Its last bullets leave the arena.
            for (int i = 0; i < 90; ++i) arena.Frame();
        }
        state.counters["frame_us"] = Median(without);
        state.counters["with_boss_us"] = Median(with);
        state.counters["added_us"] = Median(with) - Median(without);
    }
}
BENCHMARK(BM_BossCycleOverBusyArena)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
