// What a round trap adds to a frame: a headless frame of a scene holding nothing but the
// trap, in its working rhythm (the wind swaying with its motes, the laser aiming and
// firing, the gun flower turning and shooting). The argument is the round whose trap
// stands: 0 none, 3 the wind, 5 a laser, 10 the gun flower.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/hazards/HazardContent.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/frame/Engine.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void BM_TrapFrame(benchmark::State& state) {
    eng::Debug::SetQuiet(true);
    eng::ProgramState::Reset();
    eng::Runtime::SwitchTo(std::make_unique<eng::Scene>("PlayScene"));
    eng::Engine::Init();
    switch (state.range(0)) {
        case 3:
            eng::Instantiate(content::WindTrapTemplate(), {0, 6.45f, 0},
                             eng::Quat::Euler(90, 0, 0));
            break;
        case 5:
            eng::Instantiate(content::LaserTrapTemplate(), {8.58f, 0, 0}, eng::Quat::identity());
            break;
        case 10:
            eng::Instantiate(content::BulletTrapTemplate(), {0, 0, 0}, eng::Quat::identity());
            break;
        default:
            break;
    }
    for (int i = 0; i < 300; ++i) eng::Engine::Frame(kFrame);  // past the first cycle
    for (auto _ : state) eng::Engine::Frame(kFrame);
    eng::ProgramState::Reset();
}
BENCHMARK(BM_TrapFrame)->Arg(0)->Arg(3)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
