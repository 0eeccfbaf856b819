/*
 * Plays a controller's states on one object, frame by frame. An update fires pending entry events,
 * takes at most one transition, then advances the clip time, samples the clip and fires the events
 * it passed. Events and custom tracks run game code that may destroy, disable or re-aim the
 * animator, so after sampling and after each event a liveness handle and a generation counter
 * decide whether the update goes on. Controllers dropped during an update wait in a shared list
 * until the outermost update ends.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StateHash.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

// A looping clip much shorter than a frame would wrap many times in one update: its
// events fire for the last few passes only.
constexpr int64_t kMaxPassesPerUpdate = 4;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

Animator::~Animator() {
    if (controller_ && Updating()) retired_.push_back(std::move(controller_));
}

// Walks the stack records from the innermost outwards, so an animator still counts as updating
// while another one's update runs nested inside its event.
bool Animator::Updating() const {
    for (const UnderWay* u = updating_; u; u = u->outer)
        if (u->animator == this) return true;
    return false;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (controller_ && Updating()) retired_.push_back(controller_);
    controller_ = std::move(controller);
    // Names already reported were missing from the old controller; the new one gets its own
    // warnings.
    reported_.clear();
    Restart();
}

void Animator::Restart() {
    // values_ runs parallel to the controller's parameters: one index addresses both, so it is
    // rebuilt whenever the controller changes.
    values_.clear();
    if (controller_)
        for (const AnimatorParameter& p : controller_->parameters())
            values_.push_back(p.defaultValue);
    Enter(controller_ ? controller_->defaultState() : -1);
}

// Entry events are only marked as pending, not fired, since Play may be called from inside another
// event. State -1 means none, and Update then does nothing.
void Animator::Enter(int state) {
    state_ = state;
    time_ = 0;
    entryPending_ = state >= 0;
    ++generation_;
}

// The restart also raises the generation, so an event that hides and reshows the object still ends
// the update under way.
void Animator::OnDisable() {
    Restart();
}

// Returns the parameter's index, or -1, on which setters do nothing and getters give false or 0. A
// name is reported once per controller, whichever type was asked for.
int Animator::Parameter(const std::string& name, AnimatorParameterType type) const {
    if (!controller_) return -1;
    int p = controller_->FindParameter(name);
    if (p >= 0 && controller_->parameters()[static_cast<size_t>(p)].type == type) return p;
    if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
        reported_.push_back(name);
        Debug::LogWarning("Animator on '" + gameObject()->name + "': controller '" +
                          controller_->name() + "' has no parameter '" + name + "' of that type");
    }
    return -1;
}

void Animator::SetBool(const std::string& name, bool value) {
    int p = Parameter(name, AnimatorParameterType::Bool);
    if (p >= 0) values_[static_cast<size_t>(p)].b = value;
}

bool Animator::GetBool(const std::string& name) const {
    int p = Parameter(name, AnimatorParameterType::Bool);
    return p >= 0 && values_[static_cast<size_t>(p)].b;
}

void Animator::SetInteger(const std::string& name, int value) {
    int p = Parameter(name, AnimatorParameterType::Int);
    if (p >= 0) values_[static_cast<size_t>(p)].i = value;
}

int Animator::GetInteger(const std::string& name) const {
    int p = Parameter(name, AnimatorParameterType::Int);
    return p >= 0 ? values_[static_cast<size_t>(p)].i : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    int p = Parameter(name, AnimatorParameterType::Float);
    if (p >= 0) values_[static_cast<size_t>(p)].f = value;
}

float Animator::GetFloat(const std::string& name) const {
    int p = Parameter(name, AnimatorParameterType::Float);
    return p >= 0 ? values_[static_cast<size_t>(p)].f : 0.0f;
}

void Animator::SetTrigger(const std::string& name) {
    int p = Parameter(name, AnimatorParameterType::Trigger);
    if (p >= 0) values_[static_cast<size_t>(p)].b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    int p = Parameter(name, AnimatorParameterType::Trigger);
    if (p >= 0) values_[static_cast<size_t>(p)].b = false;
}

bool Animator::GetTrigger(const std::string& name) const {
    int p = Parameter(name, AnimatorParameterType::Trigger);
    return p >= 0 && values_[static_cast<size_t>(p)].b;
}

void Animator::Play(const std::string& stateName) {
    int s = controller_ ? controller_->FindState(stateName) : -1;
    if (s < 0) {
        Debug::LogWarning("Animator on '" + gameObject()->name + "': no state '" + stateName +
                          "' to play");
        return;
    }
    Enter(s);
}

// The reference points into the controller, so it must not be kept beyond a change of controller.
const std::string& Animator::currentStateName() const {
    static const std::string none;
    return state_ >= 0 ? controller_->states()[static_cast<size_t>(state_)].name : none;
}

float Animator::StateLength() const {
    // A state without a clip lasts one second, so that exit times still mean something.
    const auto& clip = controller_->states()[static_cast<size_t>(state_)].clip;
    return clip ? clip->length() : 1.0f;
}

// Grows past 1 for clips that do not loop too: a 0.5 s clip entered 1 s ago at normal speed gives
// 2. A clip of zero length counts as finished at once.
float Animator::normalizedTime() const {
    if (state_ < 0) return 0;
    float length = StateLength();
    return length > 0 ? static_cast<float>(time_ / length) : 1.0f;
}

// All conditions must hold; a transition without any passes on its exit time alone. With exit time
// 0.9 a 2 s clip passes from 1.8 s on, and stays passed in later loops.
bool Animator::Passes(const ResolvedTransition& t) const {
    if (t.hasExitTime && normalizedTime() + kClipTimeEpsilon < t.exitTime) return false;
    for (const ResolvedCondition& c : t.conditions) {
        const AnimatorValue& v = values_[static_cast<size_t>(c.parameter)];
        bool isFloat = controller_->parameters()[static_cast<size_t>(c.parameter)].type ==
                       AnimatorParameterType::Float;
        float number = isFloat ? v.f : static_cast<float>(v.i);
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::True:
            // A trigger is only read here. Were it cleared now, a transition failing on a later
            // condition would use it up.
            case ConditionMode::Trigger:
                ok = v.b;
                break;
            case ConditionMode::False:
                ok = !v.b;
                break;
            case ConditionMode::Equals:
                ok = v.i == static_cast<int>(c.threshold);
                break;
            case ConditionMode::NotEquals:
                ok = v.i != static_cast<int>(c.threshold);
                break;
            case ConditionMode::Greater:
                ok = number > c.threshold;
                break;
            case ConditionMode::Less:
                ok = number < c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Any-state transitions come before the state's own, and within each list the first that passes
// wins. Those leading back to the current state need canTransitionToSelf, or a condition that
// stays true would restart it at every update.
bool Animator::TakeTransition() {
    const ResolvedTransition* taken = nullptr;
    for (const ResolvedTransition& t : controller_->anyStateTransitions()) {
        if ((t.to != state_ || t.canTransitionToSelf) && Passes(t)) {
            taken = &t;
            break;
        }
    }
    if (!taken) {
        for (const ResolvedTransition& t : controller_->transitionsFrom(state_)) {
            if (Passes(t)) {
                taken = &t;
                break;
            }
        }
    }
    if (!taken) return false;
    // The transition that uses a trigger consumes it.
    for (const ResolvedCondition& c : taken->conditions)
        if (c.mode == ConditionMode::Trigger) values_[static_cast<size_t>(c.parameter)].b = false;
    Enter(taken->to);
    return true;
}

// On false the caller must return without touching a member, as the animator may be gone.
bool Animator::Fire(const ClipEvent& e, const LivenessHandle& life, uint64_t generation) {
    e.fn(*gameObject());
    return StillRunning(life, generation);
}

bool Animator::StillRunning(const LivenessHandle& life, uint64_t generation) const {
    // Game code called from here may have removed, hidden or re-aimed this animator.
    // Liveness comes first: a scene dropped by such a call has taken this object with it.
    return life->alive && !gameObject()->isDestroyed() && isActiveAndEnabled() &&
           generation_ == generation;
}

bool Animator::RunEntryEvents(const LivenessHandle& life) {
    // Cleared before the events run: one of them may call Play, whose own pending mark must
    // survive.
    entryPending_ = false;
    const auto& clip = controller_->states()[static_cast<size_t>(state_)].clip;
    if (!clip) return true;
    uint64_t generation = generation_;
    for (const ClipEvent& e : clip->events()) {
        // Takes the events at the very start of the clip. Advance looks only beyond the same
        // epsilon, so none fires twice.
        if (e.time > kClipTimeEpsilon) break;
        if (!Fire(e, life, generation)) return false;
    }
    return true;
}

void Animator::Advance(float dt, const LivenessHandle& life) {
    const AnimatorState& state = controller_->states()[static_cast<size_t>(state_)];
    float rate = speed * state.speed;
    if (state.speedParameter >= 0) rate *= values_[static_cast<size_t>(state.speedParameter)].f;
    double prev = time_;
    // A negative rate holds the clip still; time never runs back, which the event window below
    // relies on.
    time_ += static_cast<double>(dt) * std::max(rate, 0.0f);
    const AnimationClip* clip = state.clip.get();
    // Time has already been counted, so exit times also work in a state without a clip.
    if (!clip) return;

    double length = clip->length();
    bool loops = clip->loop() && length > 0;
    // With a length of 0.5 and a time of 1.3, a looping clip is sampled at 0.3 and any other stays
    // at its end, 0.5.
    double clipTime = loops ? std::fmod(time_, length) : std::min(time_, length);
    uint64_t generation = generation_;
    clip->Sample(*gameObject(), static_cast<float>(clipTime));
    if (!StillRunning(life, generation)) return;

    // Events in (prev, now], pass by pass for a looping clip; the clip's events are in
    // time order, so they fire in the order the clip time reaches them.
    double lo = prev + kClipTimeEpsilon, hi = time_ + kClipTimeEpsilon;
    // Both ends are shifted by the same epsilon: an event that rounding leaves just ahead of the
    // clip time fires now, and the next window opens where this one closes. From 0.4 to 1.15 in a
    // 0.5 s loop, passes 0 to 2 are visited, and an event at 0.1 fires at 0.6 and 1.1.
    int64_t first = 0, last = 0;
    if (loops) {
        first = static_cast<int64_t>(std::floor(lo / length));
        last = static_cast<int64_t>(std::floor(hi / length));
        // If passes 0 to 9 were due, only 6 to 9 are run.
        first = std::max(first, last - kMaxPassesPerUpdate + 1);
    }
    for (int64_t pass = first; pass <= last; ++pass) {
        double start = static_cast<double>(pass) * length;
        for (const ClipEvent& e : clip->events()) {
            double at = start + e.time;
            if (at <= lo) continue;
            if (at > hi) break;
            if (!Fire(e, life, generation)) return;
        }
    }
}

void Animator::Update() {
    if (state_ < 0) return;
    UnderWay here{this, updating_};
    updating_ = &here;
    Run();
    // Only the stack record and static members are used from here on, as Run may have destroyed
    // this animator.
    updating_ = here.outer;
    // A nested update must leave the list alone: the outer one may still be reading a controller
    // held there.
    if (!updating_) retired_.clear();
}

void Animator::Run() {
    // Events may remove this animator: its liveness tells, and outlives it.
    LivenessHandle life = gameObject()->liveness();
    float dt =
        updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    if (entryPending_ && !RunEntryEvents(life)) return;
    // The state just entered fires its entry events now and then advances by the whole dt in this
    // same update.
    if (TakeTransition() && !RunEntryEvents(life)) return;
    Advance(dt, life);
}

void Animator::HashState(StateHash& h) const {
    h.Add(state_);
    h.Add(time_);
    h.Add(entryPending_);
    h.Add(speed);
    // All three fields go in whatever the parameter's type, in parameter order; changing that
    // order changes the hash.
    for (const AnimatorValue& v : values_) {
        h.Add(v.b);
        h.Add(v.i);
        h.Add(v.f);
    }
}

}  // namespace eng
