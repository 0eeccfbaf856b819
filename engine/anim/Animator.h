#pragma once
// Runs an AnimatorController on its object: holds the parameter values, the current state
// and its time, takes transitions, fires clip events and samples the clip's tracks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace eng {

class LivenessHandle;

enum class AnimatorUpdateMode {
    Normal,        // game time: stands still at time scale 0
    UnscaledTime,  // real time: for screens that animate while the game is held
};

class Animator : public Component {
  public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);
    ~Animator() override;

    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Replaces the controller: its default state from the start, its parameters' defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // A name the controller lacks, or of another type, is ignored (reported once).
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    // Stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;

    // Jumps to a state (restarting it if current); its entry events fire at the next update.
    void Play(const std::string& stateName);
    const std::string& currentStateName() const;  // empty without a controller
    // Time in the current state over its clip's length: 1 at the end of the first pass,
    // 2 at the end of the second loop, and so on.
    float normalizedTime() const;

    void Update() override;
    void HashState(StateHash& h) const override;  // state, clip time, parameters
    // An animator shown again starts over, as its object's look is then expected to.
    void OnDisable() override;

  private:
    // The animators whose updates are under way (nested only if game code runs a frame
    // from an event). A controller one of them lets go of meanwhile (replaced, or the
    // animator removed) is kept until the outermost update is over: the update still
    // reads it, and an event being run may belong to it.
    struct UnderWay {
        const Animator* animator;
        const UnderWay* outer;
    };
    static inline const UnderWay* updating_ = nullptr;  // the innermost, on its stack
    static inline std::vector<std::shared_ptr<const AnimatorController>> retired_;
    bool Updating() const;
    void Run();
    int Parameter(const std::string& name, AnimatorParameterType type) const;
    void Restart();
    void Enter(int state);
    bool TakeTransition();
    bool Passes(const ResolvedTransition& t) const;
    bool RunEntryEvents(const LivenessHandle& life);
    void Advance(float dt, const LivenessHandle& life);
    bool Fire(const ClipEvent& e, const LivenessHandle& life, uint64_t generation);
    bool StillRunning(const LivenessHandle& life, uint64_t generation) const;
    float StateLength() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<AnimatorValue> values_;
    int state_ = -1;
    double time_ = 0;  // seconds of clip time since the state was entered
    bool entryPending_ = false;
    uint64_t generation_ = 0;  // grows at every state entry: events of a left state stop
    mutable std::vector<std::string> reported_;
};

}  // namespace eng
