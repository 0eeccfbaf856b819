#pragma once
// Physics module only: a scene's Box2D world (no gravity, one unit a metre), the bodies
// and colliders in it, and the sync between them and their transforms.
#include <box2d/box2d.h>

#include <functional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/detail/ContactBook.h"
#include "engine/physics/detail/SeparateBroadphase.h"

namespace eng {

class Collider2D;
class Component;
class Rigidbody2D;

namespace detail {

// The nearest enabled body on the collider's object or above it.
Rigidbody2D* BodyFor(const Collider2D& c);

struct PhysicsWorld : SceneExtension {
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    static PhysicsWorld& Of(const Component& c);

    void EnableBody(Rigidbody2D& rb);  // idempotent
    void DisableBody(Rigidbody2D& rb);
    void EnableCollider(Collider2D& c);
    // Ends c's contacts at once, sending their exits, and takes its shape out.
    void DisableCollider(Collider2D& c);
    // The same without events: the collider is being deleted.
    void Forget(Collider2D& c);
    void SetSimulated(Rigidbody2D& rb, bool simulated);

    // Attaches waiting colliders and applies rb's changed editor values: what a call on
    // a body needs before it acts.
    void Flush(const Rigidbody2D& rb);
    // Brings the world up to date with the scene: waiting colliders, changed editor
    // values, transforms moved by code. Before every step and query.
    void Sync();
    void Step(float dt);
    // Layer rules changed: contacts are judged again at the next step.
    void Refilter();
    // The shapes of the triggers kept out of the broadphase, where they are now: queries
    // see them as they see fixtures.
    void ForEachSeparateShape(
        const std::function<void(Collider2D&, const b2Shape&, const b2Transform&)>& fn) const;

    ContactBook contacts;  // outlives the world, which reports to it
    b2World world;

  private:
    void FlushPending();
    void MarkPending(Collider2D& c);
    void Attach(Collider2D& c);
    void Detach(Collider2D& c);  // no events
    void Unregister(Collider2D& c);
    void ApplyValues(const Rigidbody2D& rb);
    void SyncBody(Rigidbody2D& rb);
    void SyncCollider(Collider2D& c);
    void StartMoves(float dt);
    void WriteBack();

    // Which body a collider hangs on changes only with a reparent or a body going or coming.
    bool BodyMayHaveChanged(Collider2D& c);

    uint64_t bodyChanges_ = 0;  // bodies enabled or disabled
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;  // enabled ones, attached or pending
    std::vector<Collider2D*> pending_;
    SeparateBroadphase separateBroadphase_;
};

}  // namespace detail
}  // namespace eng
