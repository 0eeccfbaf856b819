// An empty frame of the headless loop: the fixed cost every frame pays.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace {

void BM_EmptyHeadlessFrame(benchmark::State& state) {
    eng::Runtime::SwitchTo(std::make_unique<eng::Scene>("empty"));
    for (auto _ : state) eng::Runtime::Step(1.0 / 60.0);
    eng::Runtime::DropScenes();
}
BENCHMARK(BM_EmptyHeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
