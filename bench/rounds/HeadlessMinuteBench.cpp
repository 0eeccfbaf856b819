// A typical minute of round 1, headless: the play scene opened afresh, its intro skipped
// as the SKIP button does (the intro holds the game), then 3600 frames of play run with
// nobody at the controls (the monsters walk in and fight the idle character). The figure
// is how many times faster than real time the minute runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/frame/Engine.h"
#include "engine/storage/Files.h"
#include "game/screens/stringpopup.h"

namespace {

// Opens the play scene and lets play begin past the new run's intro.
void OpenPlayedRound() {
    eng::SceneManager::LoadSceneNow("PlayScene");
    eng::Engine::Frame(1.0 / 60.0);
    stringpopup* intro = eng::Runtime::activeScene()->FindObjectOfType<stringpopup>();
    if (!intro) throw std::runtime_error("the play scene has no intro to skip");
    intro->NowStartGame();
    eng::Engine::Frame(1.0 / 60.0);
    if (eng::Time::timeScale <= 0) throw std::runtime_error("the intro still holds the game");
}

void BM_HeadlessMinuteOfRoundOne(benchmark::State& state) {
    eng::Debug::SetQuiet(true);
    eng::Files::SetDataDir(
        (std::filesystem::temp_directory_path() / "ringout-bench-minute").string());
    content::Init();
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::ProgramState::Reset();
        eng::Engine::Init();
        OpenPlayedRound();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 3600; ++frame) eng::Engine::Frame(1.0 / 60.0);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["times_real_time"] = 60.0 * static_cast<double>(state.iterations()) / seconds;
    eng::ProgramState::Reset();
}
BENCHMARK(BM_HeadlessMinuteOfRoundOne)->Unit(benchmark::kMillisecond);

}  // namespace
