// Making the sound table: the 14 effects (at start-up) and the 4 music loops (each made when
// a sound device first plays it).
#include <benchmark/benchmark.h>

#include "content/sound/Effects.h"
#include "content/sound/Music.h"

namespace {

void BM_SynthesiseEffects(benchmark::State& state) {
    for (auto _ : state)
        for (int i = 0; i < synth::kEffectCount; ++i)
            benchmark::DoNotOptimize(synth::MakeEffect(i));
}
BENCHMARK(BM_SynthesiseEffects)->Unit(benchmark::kMillisecond);

void BM_SynthesiseMusic(benchmark::State& state) {
    for (auto _ : state)
        for (int i = 0; i < synth::kTrackCount; ++i) benchmark::DoNotOptimize(synth::MakeTrack(i));
}
BENCHMARK(BM_SynthesiseMusic)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
