// An empty headless frame: the fixed cost every frame pays with every module wired in
// (input, UI events, physics, updates, routines, delayed calls, removals).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/frame/Engine.h"

namespace {

void BM_EmptyHeadlessFrame(benchmark::State& state) {
    eng::Engine::Init();
    eng::Runtime::SwitchTo(std::make_unique<eng::Scene>("empty"));
    for (auto _ : state) eng::Engine::Frame(1.0 / 60.0);
    eng::Runtime::DropScenes();
}
BENCHMARK(BM_EmptyHeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
