#pragma once
// The frame loop and the scenes it runs: the active scene and the scene of objects that
// survive scene changes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace eng {

// Where engine modules plug into the frame, in frame order.
enum class FramePhase {
    Input,    // platform events have been fed: route them (UI event system)
    Physics,  // step the world (in fixed steps that add up to the scaled dt), deliver contacts
    AfterUpdate,
    EndOfFrame,
};

class Runtime {
  public:
    // The longest frame the game steps: a longer wait (a hitch, a debugger) counts as this.
    static constexpr double kLongestStep = 1.0 / 3.0;
    // One frame of `realDt` seconds (clamped to 0 .. kLongestStep).
    static void Step(double realDt);

    static Scene* activeScene();
    static Scene& persistentScene();
    // Runs fn for the active scene, then for the persistent one.
    static void ForEachScene(const std::function<void(Scene&)>& fn);

    static void AddHook(FramePhase phase, std::function<void(Scene&)> hook);

    // Replaces the active scene now (used by SceneManager).
    static void SwitchTo(std::unique_ptr<Scene> scene);
    // Drops every scene (ProgramState::Reset, shutdown).
    static void DropScenes();
};

}  // namespace eng
