#pragma once
// Scenes by name. A scene is built by a registered function (content/scenes).
//
// A scene may also register its preparation: the costly work its builder would otherwise
// do on the spot (drawing pictures, synthesising sounds, building templates), split into
// steps that are safe to run again. LoadSceneAsync runs one step a frame, so a loading bar
// moves with the real work and no frame stalls for the whole of it; progress is the share
// of steps done, scaled to 0 .. 0.9. LoadScene and LoadSceneNow need no preparation: the
// builder does whatever is still undone.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Scene;

struct AsyncOperation {
    float progress = 0;  // 0 to 0.9 while loading, 1 once switched
    bool isDone = false;
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;
    using Step = std::function<void()>;
    static void Register(const std::string& name, Builder build);
    static void RegisterPreparation(const std::string& name, std::vector<Step> steps);
    static bool Exists(const std::string& name);
    static std::vector<std::string> Names();

    // Switches at the end of the current frame.
    static void LoadScene(const std::string& name);
    // Switches at once: the new scene's objects are created and awake on return.
    static bool LoadSceneNow(const std::string& name);
    // Runs the scene's preparation one step a frame, at each frame's end, with progress
    // rising to 0.9 (at once without preparation); the second frame after that it switches,
    // so a bar drawn from the progress is seen full. A later request replaces one under way.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // The progress of the background load under way; nullopt when none runs.
    static std::optional<float> loadingProgress();

    static std::string activeSceneName();

    // Told of every scene change (console events, logs).
    static void SetListener(std::function<void(const std::string&)> listener);
    // Told the name of a scene about to be built, once the scene before it has gone (no
    // object, routine or delayed call of it is left): a run that must start as if the
    // program had just begun sets its clocks here.
    static void SetBeforeBuild(std::function<void(const std::string&)> hook);

    // Frame loop: carries out a requested change. Returns true if the scene changed.
    static bool ProcessPending();
    static void Reset();
};

}  // namespace eng
