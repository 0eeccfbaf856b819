/*
 * Keeps scene builders and preparation steps by name, with at most one pending scene change, in
 * file-level variables that the static methods share. LoadScene and LoadSceneAsync only record a
 * request, and a later one overwrites it. ProcessPending, called by the frame loop, works through
 * the preparation of a background load and then calls Build; LoadSceneNow goes to Build directly.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Runtime.h"

namespace eng {

namespace {
std::map<std::string, SceneManager::Builder>& Builders() {
    static std::map<std::string, SceneManager::Builder> builders;
    return builders;
}
std::map<std::string, std::vector<SceneManager::Step>>& Preparations() {
    static std::map<std::string, std::vector<SceneManager::Step>> preparations;
    return preparations;
}
// Empty means no request. pendingAsync is set only when the request came from LoadSceneAsync,
// whose caller holds the same operation.
std::string pendingName;
std::shared_ptr<AsyncOperation> pendingAsync;
size_t asyncStepsDone = 0;
bool asyncReady = false;
bool asyncShownReady = false;
// A function-local static: listeners register during static initialisation.
std::function<void(const std::string&)>& Listener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

std::function<void(const std::string&)>& BeforeBuild() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

// The name must be registered: operator[] on the map would otherwise insert an empty function, and
// calling that throws. The load methods check Exists before a name gets here.
void Build(const std::string& name) {
    auto scene = std::make_unique<Scene>(name);
    Scene* raw = scene.get();
    Runtime::SwitchTo(std::move(scene));
    if (BeforeBuild()) BeforeBuild()(name);
    // Holds back Awake and OnEnable until EndBuildScene, so components wake with the whole scene
    // in place.
    raw->BeginBuild();
    Builders()[name](*raw);
    raw->EndBuildScene();
    if (Listener()) Listener()(name);
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder build) {
    Builders()[name] = std::move(build);
}

void SceneManager::RegisterPreparation(const std::string& name, std::vector<Step> steps) {
    Preparations()[name] = std::move(steps);
}

bool SceneManager::Exists(const std::string& name) {
    return Builders().count(name) > 0;
}

std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> out;
    for (auto& [n, b] : Builders()) out.push_back(n);
    return out;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Exists(name)) {
        Debug::LogError("no scene named " + name);
        return;
    }
    pendingName = name;
    pendingAsync.reset();
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!Exists(name)) {
        Debug::LogError("no scene named " + name);
        return false;
    }
    // Drops any recorded request, or the next ProcessPending would switch away from the scene
    // built here.
    pendingName.clear();
    pendingAsync.reset();
    Build(name);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    // An unknown name still yields an operation, but it stays at progress 0 and not done, and an
    // earlier request stays pending.
    if (!Exists(name)) {
        Debug::LogError("no scene named " + name);
        return op;
    }
    pendingName = name;
    pendingAsync = op;
    asyncStepsDone = 0;
    asyncReady = false;
    asyncShownReady = false;
    return op;
}

std::optional<float> SceneManager::loadingProgress() {
    if (!pendingAsync) return std::nullopt;
    return pendingAsync->progress;
}

std::string SceneManager::activeSceneName() {
    Scene* s = Runtime::activeScene();
    return s ? s->name() : std::string();
}

void SceneManager::SetBeforeBuild(std::function<void(const std::string&)> hook) {
    BeforeBuild() = std::move(hook);
}

void SceneManager::SetListener(std::function<void(const std::string&)> l) {
    Listener() = std::move(l);
}

// With three steps, the first three calls run one each and set progress to 0.3, 0.6 and 0.9, the
// fourth only waits, and the fifth builds. Without steps the third call builds.
bool SceneManager::ProcessPending() {
    if (pendingName.empty()) return false;
    if (pendingAsync && !asyncReady) {
        // One step a frame.
        const std::vector<Step>& steps = Preparations()[pendingName];
        if (asyncStepsDone < steps.size()) steps[asyncStepsDone++]();
        asyncReady = asyncStepsDone >= steps.size();
        pendingAsync->progress = asyncReady ? 0.9f
                                            : 0.9f * static_cast<float>(asyncStepsDone) /
                                                  static_cast<float>(steps.size());
        return false;
    }
    if (pendingAsync && !asyncShownReady) {
        // One more frame, drawn with whatever watches the progress showing it at its end.
        asyncShownReady = true;
        return false;
    }
    // The request is taken out before Build, so one made by the builder or the listener survives
    // for the next call.
    std::string name = std::move(pendingName);
    pendingName.clear();
    auto op = std::move(pendingAsync);
    Build(name);
    if (op) {
        op->progress = 1;
        op->isDone = true;
    }
    return true;
}

// Forgets the request only; builders, preparations and both hooks stay registered.
void SceneManager::Reset() {
    pendingName.clear();
    pendingAsync.reset();
    asyncStepsDone = 0;
    asyncReady = false;
    asyncShownReady = false;
}

}  // namespace eng
