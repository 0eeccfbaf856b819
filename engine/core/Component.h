#pragma once
// Base class of everything that lives on a GameObject: the lifecycle hooks, contact and
// pointer hooks, routines and delayed calls.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider2D;
class StateHash;
struct Collision2D;
struct PointerEventData;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lifecycle. Awake and OnEnable run inside Instantiate (or at first activation);
    // Start once before the first Update. The base Update and LateUpdate only note that
    // the component has none, so that the frame passes it by from then on: an override
    // never calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { updates_ = false; }
    virtual void LateUpdate() { lateUpdates_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnGUI() {}

    // Physics contacts, delivered to components of both objects. The base versions note
    // that the component has no such handler (see HasContactHandler).
    virtual void OnCollisionEnter2D(const Collision2D&) {
        NoHandler(ContactHandler::CollisionEnter);
    }
    virtual void OnCollisionStay2D(const Collision2D&) { NoHandler(ContactHandler::CollisionStay); }
    virtual void OnCollisionExit2D(const Collision2D&) { NoHandler(ContactHandler::CollisionExit); }
    virtual void OnTriggerEnter2D(Collider2D*) { NoHandler(ContactHandler::TriggerEnter); }
    virtual void OnTriggerStay2D(Collider2D*) { NoHandler(ContactHandler::TriggerStay); }
    virtual void OnTriggerExit2D(Collider2D*) { NoHandler(ContactHandler::TriggerExit); }
    enum class ContactHandler : uint8_t {
        CollisionEnter,
        CollisionStay,
        CollisionExit,
        TriggerEnter,
        TriggerStay,
        TriggerExit
    };
    // False once the base handler ran: the physics passes the component by from then on
    // (and need not work out a contact's view for it). An override never calls the base.
    bool HasContactHandler(ContactHandler h) const {
        return (noHandlers_ & (1u << static_cast<unsigned>(h))) == 0;
    }

    // Pointer events routed by the UI event system to the element under the touch.
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual bool HandlesPointer() const { return false; }

    // Adds what this component keeps that a replay must reproduce (see StateHash.h).
    virtual void HashState(StateHash&) const {}

    // Routines run at once up to their first wait.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string name, Routine routine);
    void StopRoutine(const std::string& name);  // every copy started under that name
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Calls a member after `seconds` of game time unless the object is removed first.
    template <class T>
    void Invoke(void (T::*member)(), float seconds) {
        T* self = static_cast<T*>(this);
        InvokeCall([self, member] { (self->*member)(); }, seconds);
    }
    void InvokeCall(std::function<void()> call, float seconds);
    void CancelInvoke();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

  private:
    friend class GameObject;
    friend class Scene;
    void NoHandler(ContactHandler h) {
        noHandlers_ |= static_cast<uint8_t>(1u << static_cast<unsigned>(h));
    }
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable is owed
    bool updates_ = true;           // until the base Update has run
    bool lateUpdates_ = true;       // until the base LateUpdate has run
    uint8_t noHandlers_ = 0;        // the contact handlers whose base version has run
};

}  // namespace eng
