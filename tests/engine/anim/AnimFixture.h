/*
 * Gives the animator tests one shared log of what fired and in which frame. Events built by NoteAt
 * append to notes, tests step the engine and compare the log, and AnimTest empties it before each
 * test.
 */
#pragma once
// Animated objects for the animator tests: clips that note their events, and a
// component whose members clip events call.
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"

namespace anim_test {

struct Note {
    std::string what;
    int64_t frame;
    bool operator==(const Note&) const = default;
};

// Outlives the single test, so events of every object in a scene land in one list, in firing
// order.
inline std::vector<Note> notes;

inline eng::ClipEvent NoteAt(float time, std::string what) {
    // The text is captured by copy because the event fires long after NoteAt has returned.
    return {time, [what](eng::GameObject&) { notes.push_back({what, eng::Time::frameCount}); }};
}

inline std::shared_ptr<eng::AnimationClip> Clip(std::string name, float length, bool loop = false) {
    return std::make_shared<eng::AnimationClip>(std::move(name), length, loop);
}

// A clip that notes its own name when entered.
inline std::shared_ptr<eng::AnimationClip> Marked(std::string name, float length = 1,
                                                  bool loop = false) {
    // The name is copied here, not moved, as the next line still needs it.
    auto clip = Clip(name, length, loop);
    clip->AddEvent(NoteAt(0, name));
    return clip;
}

inline std::vector<std::string> Whats() {
    std::vector<std::string> out;
    for (const Note& n : notes) out.push_back(n.what);
    return out;
}

class AnimTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        notes.clear();
    }
    eng::Animator* Animated(std::shared_ptr<eng::AnimatorController> controller,
                            std::string name = "animated") {
        eng::GameObject* go = scene().Create(std::move(name));
        return go->AddComponent<eng::Animator>(std::move(controller));
    }
};

}  // namespace anim_test
