// 1000 routines that each wait one frame: the cost of resuming them all in a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

struct Waiter : eng::Component {
    long long ticks = 0;
    eng::Routine Loop() {
        for (;;) {
            ++ticks;
            co_await eng::NextFrame();
        }
    }
};

void BM_ResumeThousandFrameWaits(benchmark::State& state) {
    eng::Scene scene("bench");
    std::vector<Waiter*> waiters;
    for (int i = 0; i < 1000; ++i) {
        auto* w = scene.Create("w")->AddComponent<Waiter>();
        w->StartRoutine(w->Loop());
        waiters.push_back(w);
    }
    // The routines began their waits in the global frame count: go on from there, so that
    // every repetition (a new scene, the count where the last one left it) resumes them.
    int64_t frame = eng::Time::frameCount;
    long long before = 0;
    for (Waiter* w : waiters) before += w->ticks;
    for (auto _ : state) {
        eng::Time::frameCount = ++frame;
        scene.RunRoutines(1.0f / 60, 1.0f / 60, frame);
    }
    long long resumed = -before;
    for (Waiter* w : waiters) resumed += w->ticks;
    state.counters["routines"] = 1000;
    state.counters["resumed_per_frame"] =
        static_cast<double>(resumed) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ResumeThousandFrameWaits)->Unit(benchmark::kMicrosecond);

}  // namespace
