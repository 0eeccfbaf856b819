// Loading an ordinary round must stay well under a millisecond: reading its map
// (unscramble and parse) and the whole LoadStage (banner, refill, map, the spawn routine's
// first step with the monsters due at once).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/frame/Engine.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "game/monsters/Mob.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/stageSaver.h"

namespace {

// The largest map of the game.
void BM_ReadMap(benchmark::State& state) {
    content::Init();
    const std::string text = *eng::Resources::LoadText("Assets-e-19");
    for (auto _ : state) {
        auto records = stageSaver::Read(text);
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_ReadMap)->Unit(benchmark::kMicrosecond);

void BM_LoadStage(benchmark::State& state) {
    eng::Debug::SetQuiet(true);
    eng::Files::SetDataDir(
        (std::filesystem::temp_directory_path() / "ringout-bench-rounds").string());
    eng::Engine::Init();
    content::Init();
    eng::SceneManager::LoadSceneNow("PlayScene");
    GameManager* gm = GameManager::GM;
    const int round = static_cast<int>(state.range(0));
    for (auto _ : state) {
        gm->LoadStage(round);
        state.PauseTiming();
        gm->StopRoutine("Spawn");
        for (Mob* m : eng::Runtime::activeScene()->FindObjectsOfType<Mob>())
            eng::Destroy(m->gameObject());
        eng::Engine::Frame(1.0 / 60.0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadStage)->Arg(5)->Arg(57)->Arg(99)->Unit(benchmark::kMicrosecond);

}  // namespace
