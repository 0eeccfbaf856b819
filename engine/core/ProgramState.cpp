/*
 * Restores program-start state by dropping the scenes, then running the registered resets in order
 * of registration.
 */
#include "engine/core/ProgramState.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
// Function-local because ResetHook objects register during static initialisation, perhaps before
// this file's own globals are constructed.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void ProgramState::OnReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ProgramState::Reset() {
    // Dropped first, so teardown code still finds the statics the resets are about to clear.
    Runtime::DropScenes();
    SceneManager::Reset();
    for (auto& reset : Resets()) reset();
    Time::Reset();
    Random::InitState(0);
}

}  // namespace eng
