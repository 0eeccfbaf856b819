/*
 * Holds the active and the persistent scene and drives both through one frame in a fixed order.
 * Step sets the clocks first, since the later stages read them, then runs hooks and scene passes
 * stage by stage, so both scenes finish one stage before either begins the next. Removals come
 * before pending scene changes, and the end-of-frame hooks then see the scene that results.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <array>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
std::unique_ptr<Scene> active;
std::unique_ptr<Scene> persistent;
std::array<std::vector<std::function<void(Scene&)>>, 4> hooks;

void RunHooks(FramePhase phase) {
    for (auto& hook : hooks[static_cast<size_t>(phase)]) Runtime::ForEachScene(hook);
}
}  // namespace

Scene* Runtime::activeScene() {
    return active.get();
}

Scene& Runtime::persistentScene() {
    // Made on first request; until then ForEachScene passes it by.
    if (!persistent) persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    return *persistent;
}

void Runtime::ForEachScene(const std::function<void(Scene&)>& fn) {
    if (active) fn(*active);
    if (persistent) fn(*persistent);
}

void Runtime::AddHook(FramePhase phase, std::function<void(Scene&)> hook) {
    hooks[static_cast<size_t>(phase)].push_back(std::move(hook));
}

void Runtime::SwitchTo(std::unique_ptr<Scene> scene) {
    // The old scene goes first: its OnDestroy hooks see the statics of their own scene.
    active.reset();
    active = std::move(scene);
}

void Runtime::DropScenes() {
    // The active scene goes first, so the persistent one still exists while its OnDestroy hooks
    // run.
    active.reset();
    persistent.reset();
}

void Runtime::Step(double realDt) {
    // A 2 s hitch counts as 1/3 s; at a time scale of 0.5, deltaTime is then about 0.167.
    realDt = std::clamp(realDt, 0.0, kLongestStep);
    ++Time::frameCount;
    Time::unscaledDeltaTime = static_cast<float>(realDt);
    Time::realDeltaTime = realDt;
    Time::deltaTime = static_cast<float>(realDt * Time::timeScale);
    Time::realtime += realDt;
    Time::time += realDt * Time::timeScale;

    RunHooks(FramePhase::Input);
    // With the time scale at 0 physics is skipped, while the other stages still run.
    if (Time::deltaTime > 0) RunHooks(FramePhase::Physics);
    ForEachScene([](Scene& s) { s.RunStart(); });
    ForEachScene([](Scene& s) { s.RunUpdate(); });
    RunHooks(FramePhase::AfterUpdate);
    ForEachScene([](Scene& s) {
        s.RunRoutines(Time::deltaTime, Time::unscaledDeltaTime, Time::frameCount);
    });
    ForEachScene([](Scene& s) { s.RunLateUpdate(); });
    ForEachScene([](Scene& s) { s.RunInvokes(Time::time); });
    ForEachScene([](Scene& s) { s.RunRemovals(Time::time); });
    SceneManager::ProcessPending();
    RunHooks(FramePhase::EndOfFrame);
}

}  // namespace eng
