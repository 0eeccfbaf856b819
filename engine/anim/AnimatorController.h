#pragma once
// The state machine an Animator runs: parameters with defaults, states with their clips,
// and transitions on conditions. Built once by content code, then shared as
// std::shared_ptr<const AnimatorController> by every animator that uses it.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorValue {
    bool b = false;  // bools and triggers
    int i = 0;
    float f = 0;
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type;
    AnimatorValue defaultValue;
};

enum class ConditionMode { True, False, Equals, NotEquals, Greater, Less, Trigger };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode;
    float threshold = 0;  // Equals, NotEquals (ints), Greater, Less (ints and floats)
};

// A transition as content writes it, by names:
//   AnimatorTransition::Between("Idle", "Attack").WhenTrigger("attack")
//   AnimatorTransition::FromAnyState("Die").WhenTrigger("Die")
//   AnimatorTransition::Between("Attack", "Idle").ExitTime(1)
struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state
    // Any-state transitions only: may it restart the state it leads to?
    bool canTransitionToSelf = true;

    static AnimatorTransition Between(std::string from, std::string to);
    static AnimatorTransition FromAnyState(std::string to);
    AnimatorTransition& WhenTrue(std::string boolean);
    AnimatorTransition& WhenFalse(std::string boolean);
    AnimatorTransition& WhenTrigger(std::string trigger);
    AnimatorTransition& WhenEquals(std::string integer, int value);
    AnimatorTransition& WhenNotEquals(std::string integer, int value);
    AnimatorTransition& WhenGreater(std::string number, float value);
    AnimatorTransition& WhenLess(std::string number, float value);
    AnimatorTransition& ExitTime(float normalised);
    AnimatorTransition& NoTransitionToSelf();
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be null: a state that shows nothing
    float speed = 1;
    int speedParameter = -1;  // index of a float parameter that multiplies the speed
};

// A transition as the animator runs it: names resolved to indices.
struct ResolvedCondition {
    int parameter;
    ConditionMode mode;
    float threshold;
};
struct ResolvedTransition {
    int to;
    std::vector<ResolvedCondition> conditions;
    bool hasExitTime;
    float exitTime;
    bool canTransitionToSelf;
};

class AnimatorController {
  public:
    explicit AnimatorController(std::string name = {});
    const std::string& name() const { return name_; }

    // Building: parameters first, then states (the first one is the default), then
    // transitions. A state, transition or speed parameter that names something missing
    // or of the wrong type is reported in the developer log and left out.
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddInt(std::string name, int defaultValue = 0);
    AnimatorController& AddFloat(std::string name, float defaultValue = 0);
    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                 float speed = 1, const std::string& speedParameter = {});
    AnimatorController& SetDefaultState(const std::string& name);
    AnimatorController& AddTransition(const AnimatorTransition& transition);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    int defaultState() const { return defaultState_; }  // -1 while there are no states
    int FindParameter(const std::string& name) const;
    int FindState(const std::string& name) const;
    // Checked every update: those from any state first, then those of the current state,
    // each list in the order added.
    const std::vector<ResolvedTransition>& anyStateTransitions() const { return fromAny_; }
    const std::vector<ResolvedTransition>& transitionsFrom(int state) const {
        return fromState_[static_cast<size_t>(state)];
    }

  private:
    AnimatorController& AddParameter(std::string name, AnimatorParameterType type,
                                     AnimatorValue value);
    bool Resolve(const AnimatorCondition& c, ResolvedCondition& out) const;

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<ResolvedTransition> fromAny_;
    std::vector<std::vector<ResolvedTransition>> fromState_;
    int defaultState_ = -1;
};

}  // namespace eng
