/*
 * Delivers Awake, OnEnable and OnDisable when a component is switched, and passes routines and
 * delayed calls on to its object's scene. The enabled flag holds what was asked for, while
 * enableDelivered_ tells whether an OnDisable is owed. Apart from SetEnabled and
 * isActiveAndEnabled, the methods need an attached object.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace eng {

Transform* Component::transform() const {
    return gameObject_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled && gameObject_) gameObject_->scene()->NoteStartable();
    // Without an active object, or while the scene is building, the new flag is kept but no hook
    // runs here.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || gameObject_->scene()->building())
        return;
    if (enabled && !enableDelivered_) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        // Set before the hook, so that an OnEnable which disables its own component still gets its
        // OnDisable.
        enableDelivered_ = true;
        OnEnable();
    } else if (!enabled && enableDelivered_) {
        enableDelivered_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return StartRoutine(std::string(), std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
    // A routine cannot run on an inactive object, just as it would be stopped there.
    if (!gameObject_->activeInHierarchy() || gameObject_->isDestroyed()) return {};
    return gameObject_->scene()->routines().Start(this, std::move(name), std::move(routine));
}

void Component::StopRoutine(const std::string& name) {
    gameObject_->scene()->routines().Stop(this, name);
}

void Component::StopRoutine(RoutineHandle handle) {
    gameObject_->scene()->routines().Stop(handle);
}

void Component::StopAllRoutines() {
    gameObject_->scene()->routines().StopAll(this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return gameObject_->scene()->routines().IsRunning(handle);
}

void Component::InvokeCall(std::function<void()> call, float seconds) {
    // The delay becomes a fixed moment: 2 seconds asked for at time 10 fall due at 12.
    gameObject_->scene()->AddInvoke(this, std::move(call), Time::time + seconds);
}

void Component::CancelInvoke() {
    gameObject_->scene()->CancelInvokes(this);
}

}  // namespace eng
