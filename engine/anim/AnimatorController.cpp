/*
 * Builds the state graph that animators run, turning names into indices as each piece is added so
 * that playing needs no name lookups for transitions. Because names are resolved at once,
 * parameters must be added before the states and transitions that use them, and states before
 * their transitions. A mistake is logged and the call still returns the controller, so a chain of
 * calls goes on. Transitions are kept in one list per source state plus one for any state.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace eng {

namespace {

// Tells whether a condition can read a parameter of this type. Animator::Passes relies on it,
// since it picks the value field by mode without checking the type again.
bool ModeFits(ConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case ConditionMode::True:
        case ConditionMode::False:
            return type == AnimatorParameterType::Bool;
        case ConditionMode::Trigger:
            // A trigger accepts this mode alone, and a bool never does, so taking a transition
            // cannot clear a bool.
            return type == AnimatorParameterType::Trigger;
        case ConditionMode::Equals:
        case ConditionMode::NotEquals:
            return type == AnimatorParameterType::Int;
        case ConditionMode::Greater:
        case ConditionMode::Less:
            return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
    }
    return false;
}

}  // namespace

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                     AnimatorValue value) {
    // Names are unique across all types: a bool and a float cannot share one. The first one added
    // stays.
    if (FindParameter(name) >= 0) {
        Debug::LogError("AnimatorController '" + name_ + "': parameter '" + name + "' added twice");
        return *this;
    }
    parameters_.push_back({std::move(name), type, value});
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Bool, {.b = defaultValue});
}

AnimatorController& AnimatorController::AddInt(std::string name, int defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Int, {.i = defaultValue});
}

AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Float, {.f = defaultValue});
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return AddParameter(std::move(name), AnimatorParameterType::Trigger, {});
}

AnimatorController& AnimatorController::AddState(std::string name,
                                                 std::shared_ptr<const AnimationClip> clip,
                                                 float speed, const std::string& speedParameter) {
    if (FindState(name) >= 0) {
        Debug::LogError("AnimatorController '" + name_ + "': state '" + name + "' added twice");
        return *this;
    }
    int param = -1;
    // A bad speed parameter does not cost the state: it is still added, with -1, and plays at its
    // own speed unscaled.
    if (!speedParameter.empty()) {
        param = FindParameter(speedParameter);
        if (param < 0 ||
            parameters_[static_cast<size_t>(param)].type != AnimatorParameterType::Float) {
            Debug::LogError("AnimatorController '" + name_ + "': state '" + name +
                            "' has no float parameter '" + speedParameter + "' for its speed");
            param = -1;
        }
    }
    states_.push_back({std::move(name), std::move(clip), speed, param});
    // Keeps fromState_ as long as states_, so a state's index also finds its outgoing transitions.
    fromState_.emplace_back();
    // The first state added serves as the default until SetDefaultState names another.
    if (defaultState_ < 0) defaultState_ = 0;
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(const std::string& name) {
    int s = FindState(name);
    // On an unknown name the earlier default stays, so the state must be added first.
    if (s < 0) {
        Debug::LogError("AnimatorController '" + name_ + "': no state '" + name +
                        "' to be the default");
        return *this;
    }
    defaultState_ = s;
    return *this;
}

// Swaps the parameter's name for its index. On false, out is left as it was.
bool AnimatorController::Resolve(const AnimatorCondition& c, ResolvedCondition& out) const {
    int p = FindParameter(c.parameter);
    if (p < 0 || !ModeFits(c.mode, parameters_[static_cast<size_t>(p)].type)) return false;
    out = {p, c.mode, c.threshold};
    return true;
}

AnimatorController& AnimatorController::AddTransition(const AnimatorTransition& transition) {
    std::string what = "AnimatorController '" + name_ + "': transition '" +
                       (transition.from.empty() ? "any state" : transition.from) + "' -> '" +
                       transition.to + "'";
    // Here -1 can mean any state or an unknown name; the check below tells them apart by whether
    // the name is empty.
    int from = transition.from.empty() ? -1 : FindState(transition.from);
    int to = FindState(transition.to);
    if (to < 0 || (!transition.from.empty() && from < 0)) {
        Debug::LogError(what + " names a missing state");
        return *this;
    }
    ResolvedTransition r{
        to, {}, transition.hasExitTime, transition.exitTime, transition.canTransitionToSelf};
    for (const AnimatorCondition& c : transition.conditions) {
        ResolvedCondition rc{};
        if (!Resolve(c, rc)) {
            Debug::LogError(what + ": no parameter '" + c.parameter + "' of a fitting type");
            // One bad condition drops the whole transition: without that condition it would pass
            // more often than intended.
            return *this;
        }
        r.conditions.push_back(rc);
    }
    // Appending keeps the order of the calls, and the animator takes the first transition that
    // passes, so earlier ones have priority.
    if (from < 0) {
        fromAny_.push_back(std::move(r));
    } else {
        fromState_[static_cast<size_t>(from)].push_back(std::move(r));
    }
    return *this;
}

// Returns the position in parameters_, or -1. Parameters are only ever appended here, so an index
// stored in a state or a condition stays valid as more are added.
int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The same search over states_; the index is also the one used for fromState_ and for a
// transition's target.
int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace eng
