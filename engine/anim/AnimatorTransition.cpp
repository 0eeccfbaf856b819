/*
 * Builds transitions in the by-name form that content writes. Between and FromAnyState return a
 * fresh value; each later call changes that same object and returns a reference to it, so calls
 * chain in any order. Names are stored as given: nothing here checks that a state or parameter
 * exists.
 */
#include "engine/anim/AnimatorController.h"

namespace eng {

AnimatorTransition AnimatorTransition::Between(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    return t;
}

// Leaves from empty, which is what marks the transition as leaving any state.
AnimatorTransition AnimatorTransition::FromAnyState(std::string to) {
    AnimatorTransition t;
    t.to = std::move(to);
    return t;
}

AnimatorTransition& AnimatorTransition::WhenTrue(std::string boolean) {
    conditions.push_back({std::move(boolean), ConditionMode::True});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenFalse(std::string boolean) {
    conditions.push_back({std::move(boolean), ConditionMode::False});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenTrigger(std::string trigger) {
    conditions.push_back({std::move(trigger), ConditionMode::Trigger});
    return *this;
}

// The threshold is a float, so integers are all exact only up to 16777216 in size: 16777217 would
// be stored as 16777216.
AnimatorTransition& AnimatorTransition::WhenEquals(std::string integer, int value) {
    conditions.push_back({std::move(integer), ConditionMode::Equals, static_cast<float>(value)});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenNotEquals(std::string integer, int value) {
    conditions.push_back({std::move(integer), ConditionMode::NotEquals, static_cast<float>(value)});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenGreater(std::string number, float value) {
    conditions.push_back({std::move(number), ConditionMode::Greater, value});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenLess(std::string number, float value) {
    conditions.push_back({std::move(number), ConditionMode::Less, value});
    return *this;
}

// Calling this again replaces the time, whereas conditions add up.
AnimatorTransition& AnimatorTransition::ExitTime(float normalised) {
    hasExitTime = true;
    exitTime = normalised;
    return *this;
}

AnimatorTransition& AnimatorTransition::NoTransitionToSelf() {
    canTransitionToSelf = false;
    return *this;
}

}  // namespace eng
