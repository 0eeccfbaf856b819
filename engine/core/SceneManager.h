#pragma once
// Scenes by name. A scene is built by a registered function (content/scenes).
#include <functional>
#include <memory>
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
    static void Register(const std::string& name, Builder build);
    static bool Exists(const std::string& name);
    static std::vector<std::string> Names();

    // Switches at the end of the current frame.
    static void LoadScene(const std::string& name);
    // Switches at once: the new scene's objects are created and awake on return.
    static bool LoadSceneNow(const std::string& name);
    // Loads over a few frames with progress 0 to 0.9, then switches at a frame's end.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    static std::string activeSceneName();

    // Told of every scene change (console events, logs).
    static void SetListener(std::function<void(const std::string&)> listener);

    // Frame loop: carries out a requested change. Returns true if the scene changed.
    static bool ProcessPending();
    static void Reset();
};

}  // namespace eng
