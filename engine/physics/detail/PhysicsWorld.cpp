#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/BodyPose.h"
#include "engine/physics/detail/ShapeBuilder.h"

namespace eng::detail {

namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

// Box2D asserts on a non-finite pose: such a placement is refused and reported.
bool Usable(const BodyPose& pose, const Component& c) {
    if (IsFinite(pose)) return true;
    Debug::LogError("Physics: the transform of \"" + c.gameObject()->name + "\" is not finite");
    return false;
}

// Box2D looks for the contacts of proxies touched outside a step (a body type switch, a
// refilter) only at the end of the next step, so they would begin a step late, which reads
// as an exit and a new enter. Its world offers its contact manager read-only, though
// finding new contacts changes only the manager's own pair list, which is what a step's
// start would do anyway: the one place the wrapper writes through Box2D's const.
void FindNewContactsNow(const b2World& world) {
    const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
}

template <class T>
void SwapRemove(std::vector<T*>& list, size_t slot) {
    list[slot] = list.back();
    list[slot]->link().slot = slot;
    list.pop_back();
}

}  // namespace

Rigidbody2D* BodyFor(const Collider2D& c) {
    for (const Transform* t = c.transform(); t; t = t->parent())
        for (auto& comp : t->gameObject()->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->isActiveAndEnabled())
                return rb;
    return nullptr;
}

PhysicsWorld::PhysicsWorld(Scene&) : world(b2Vec2(0, 0)) {
    world.SetContactListener(&contacts);
    world.SetContactFilter(&contacts);
    // Nothing sleeps: a resting body still notices a static one moved into it or away.
    world.SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world (moved to another scene) let go of it.
    for (Collider2D* c : colliders_) {
        ColliderLink released;
        released.id = c->link().id;
        c->link() = std::move(released);
    }
    for (Rigidbody2D* rb : bodies_) {
        BodyLink& l = rb->link();
        l.world = nullptr;
        l.body = nullptr;
        l.colliders.clear();
    }
}

PhysicsWorld& PhysicsWorld::Of(const Component& c) {
    return c.gameObject()->scene()->Ext<PhysicsWorld>();
}

void PhysicsWorld::EnableBody(Rigidbody2D& rb) {
    BodyLink& l = rb.link();
    if (l.body) return;
    BodyPose pose = PoseOf(*rb.transform());
    if (!Usable(pose, rb)) pose = BodyPose{};
    b2BodyDef def;
    def.type = ToBox2D(rb.bodyType);
    def.position = pose.position;
    def.angle = pose.angle;
    def.linearVelocity = l.velocity;
    def.angularVelocity = l.angularVelocity;
    def.fixedRotation = rb.freezeRotation;
    def.enabled = l.simulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    l.world = this;
    l.body = world.CreateBody(&def);
    l.type = rb.bodyType;
    l.mass = rb.mass;
    l.freezeRotation = rb.freezeRotation;
    l.pose = pose;
    l.syncedVersion = rb.transform()->hierarchyVersion();
    l.slot = bodies_.size();
    bodies_.push_back(&rb);
    ++bodyChanges_;
    ApplyMass(rb);
    // Colliders below that hang on another body (or on none) come over to this one.
    for (Collider2D* c : rb.gameObject()->GetComponentsInChildren<Collider2D>()) {
        ColliderLink& cl = c->link();
        if (cl.world == this && cl.body && cl.rigidbody != BodyFor(*c)) {
            Detach(*c);
            MarkPending(*c);
        }
    }
}

void PhysicsWorld::DisableBody(Rigidbody2D& rb) {
    BodyLink& l = rb.link();
    if (!l.body) return;
    // Colliders that stay enabled find their new body at the next sync.
    std::vector<Collider2D*> attached = l.colliders;
    for (Collider2D* c : attached) {
        Detach(*c);
        MarkPending(*c);
    }
    l.velocity = l.body->GetLinearVelocity();
    l.angularVelocity = l.body->GetAngularVelocity();
    l.moving = false;
    world.DestroyBody(l.body);
    l.body = nullptr;
    l.world = nullptr;
    SwapRemove(bodies_, l.slot);
    ++bodyChanges_;
}

void PhysicsWorld::EnableCollider(Collider2D& c) {
    ColliderLink& l = c.link();
    if (l.world) return;
    l.world = this;
    l.slot = colliders_.size();
    colliders_.push_back(&c);
    MarkPending(c);
}

void PhysicsWorld::DisableCollider(Collider2D& c) {
    if (c.link().world != this) return;
    std::vector<ContactBook::Pair*> ended = contacts.Detach(c);
    Detach(c);
    Unregister(c);
    contacts.SendExits(ended);
}

void PhysicsWorld::Forget(Collider2D& c) {
    if (c.link().world != this) return;
    contacts.Detach(c);
    Detach(c);
    Unregister(c);
}

void PhysicsWorld::Unregister(Collider2D& c) {
    ColliderLink& l = c.link();
    std::erase(pending_, &c);
    l.pending = false;
    l.world = nullptr;
    SwapRemove(colliders_, l.slot);
}

void PhysicsWorld::SetSimulated(Rigidbody2D& rb, bool simulated) {
    BodyLink& l = rb.link();
    l.simulated = simulated;
    if (!l.body || l.body->IsEnabled() == simulated) return;
    if (simulated) {
        l.body->SetEnabled(true);
        return;
    }
    std::vector<ContactBook::Pair*> ended;
    for (Collider2D* c : l.colliders) {
        std::vector<ContactBook::Pair*> more = contacts.Detach(*c);
        ended.insert(ended.end(), more.begin(), more.end());
    }
    l.body->SetEnabled(false);
    contacts.SendExits(ended);
}

void PhysicsWorld::MarkPending(Collider2D& c) {
    if (c.link().pending) return;
    c.link().pending = true;
    pending_.push_back(&c);
}

void PhysicsWorld::FlushPending() {
    // Attaching may send more colliders back here (a body appearing above them).
    for (size_t i = 0; i < pending_.size(); ++i) {
        Collider2D* c = pending_[i];
        if (!c->link().pending) continue;
        c->link().pending = false;
        Attach(*c);
    }
    pending_.clear();
}

void PhysicsWorld::Attach(Collider2D& c) {
    ColliderLink& l = c.link();
    if (Rigidbody2D* rb = BodyFor(c)) {
        EnableBody(*rb);
        SyncBody(*rb);  // the shape is placed relative to where the body is now
        l.rigidbody = rb;
        l.body = rb->link().body;
        rb->link().colliders.push_back(&c);
        rb->link().massDirty = true;
    } else {
        BodyPose pose = PoseOf(*c.transform());
        if (!Usable(pose, c)) pose = BodyPose{};
        b2BodyDef def;
        def.position = pose.position;
        def.angle = pose.angle;
        l.ownBody = l.body = world.CreateBody(&def);
    }
    l.separate = c.isTrigger && c.separateBroadphase;
    BuildFixtures(c);
    l.syncedVersion = c.transform()->hierarchyVersion();
    l.reparentsSeen = Transform::reparentCount();
    l.bodyChangesSeen = bodyChanges_;
}

void PhysicsWorld::Detach(Collider2D& c) {
    ColliderLink& l = c.link();
    if (!l.body) return;
    if (l.separate) contacts.EndQueried(c);
    DestroyFixtures(c);
    if (l.rigidbody) {
        std::erase(l.rigidbody->link().colliders, &c);
        l.rigidbody->link().massDirty = true;
    }
    if (l.ownBody) world.DestroyBody(l.ownBody);
    l.ownBody = l.body = nullptr;
    l.rigidbody = nullptr;
}

void PhysicsWorld::Flush(const Rigidbody2D& rb) {
    FlushPending();
    if (rb.link().body) ApplyValues(rb);
}

void PhysicsWorld::ApplyValues(const Rigidbody2D& rb) {
    BodyLink& l = rb.link();
    if (rb.bodyType != l.type) {
        l.type = rb.bodyType;
        l.body->SetType(ToBox2D(l.type));  // drops its contacts: the book keeps the pairs
        l.massDirty = true;
    }
    if (rb.freezeRotation != l.freezeRotation) {
        l.freezeRotation = rb.freezeRotation;
        l.body->SetFixedRotation(l.freezeRotation);
        l.massDirty = true;
    }
    if (rb.mass != l.mass) {
        l.mass = rb.mass;
        l.massDirty = true;
    }
    if (l.massDirty) ApplyMass(rb);
}

void PhysicsWorld::SyncBody(Rigidbody2D& rb) {
    BodyLink& l = rb.link();
    ApplyValues(rb);
    uint64_t version = rb.transform()->hierarchyVersion();
    if (version == l.syncedVersion) return;
    // Moved by code: the body jumps there and keeps its velocity.
    l.syncedVersion = version;
    BodyPose pose = PoseOf(*rb.transform());
    if (!Usable(pose, rb)) return;
    l.pose = pose;
    l.body->SetTransform(pose.position, pose.angle);
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
    ColliderLink& l = c.link();
    if (!l.body) return;
    if ((c.isTrigger && c.separateBroadphase) != l.separate) {  // into the broadphase or out
        Detach(c);
        Attach(c);
        return;
    }
    bool rebuild = c.ShapeChanged() || c.offset != l.offset;
    if (c.isTrigger != l.trigger) {
        l.trigger = c.isTrigger;
        for (b2Fixture* f : l.fixtures) f->SetSensor(l.trigger);
        if (l.rigidbody) l.rigidbody->link().massDirty = true;
    }
    if (int layer = std::clamp(c.layer, 0, 15); layer != l.layer) {
        l.layer = layer;
        for (b2Fixture* f : l.fixtures) f->Refilter();
    }
    uint64_t version = c.transform()->hierarchyVersion();
    if (version != l.syncedVersion) {
        l.syncedVersion = version;
        // Moved under another body, or out from under one.
        if (BodyMayHaveChanged(c) && BodyFor(c) != l.rigidbody) {
            Detach(c);
            Attach(c);
            return;
        }
        if (l.ownBody) {
            BodyPose pose = PoseOf(*c.transform());
            if (Usable(pose, c)) l.ownBody->SetTransform(pose.position, pose.angle);
        }
        if (!MapOf(*c.transform(), l.body->GetTransform()).Near(l.map)) rebuild = true;
    }
    if (rebuild) {
        BuildFixtures(c);
        if (l.rigidbody) l.rigidbody->link().massDirty = true;
    }
}

bool PhysicsWorld::BodyMayHaveChanged(Collider2D& c) {
    ColliderLink& l = c.link();
    uint64_t reparents = Transform::reparentCount();
    if (l.reparentsSeen == reparents && l.bodyChangesSeen == bodyChanges_) return false;
    l.reparentsSeen = reparents;
    l.bodyChangesSeen = bodyChanges_;
    return true;
}

void PhysicsWorld::Sync() {
    for (Rigidbody2D* rb : bodies_) SyncBody(*rb);
    FlushPending();
    for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
    FlushPending();
    for (Rigidbody2D* rb : bodies_)
        if (rb->link().massDirty) ApplyMass(*rb);
}

void PhysicsWorld::StartMoves(float dt) {
    for (Rigidbody2D* rb : bodies_) {
        BodyLink& l = rb->link();
        if (!l.moving) continue;
        l.velocityBeforeMove = l.body->GetLinearVelocity();
        l.body->SetLinearVelocity((1 / dt) * (l.moveTarget - l.body->GetPosition()));
    }
}

void PhysicsWorld::Step(float dt) {
    Sync();
    StartMoves(dt);
    FindNewContactsNow(world);
    // Judged where Box2D judges its own triggers' contacts: before the step moves anything.
    separateBroadphase_.Find(colliders_, contacts);
    world.Step(dt, 8, 3);
    WriteBack();
    contacts.Dispatch();
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody2D* rb : bodies_) {
        BodyLink& l = rb->link();
        b2Body* body = l.body;
        if (l.moving) {
            body->SetLinearVelocity(l.velocityBeforeMove);
            l.moving = false;
        }
        if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
        b2Vec2 p = body->GetPosition();
        float angle = body->GetAngle();
        bool moved = p != l.pose.position;
        bool turned = angle != l.pose.angle;
        if (!moved && !turned) continue;
        Transform* t = rb->transform();
        if (moved) t->SetPosition({p.x, p.y, l.pose.z});
        if (turned) t->SetRotation(RotationFor(l.pose, body->GetTransform().q));
        l.pose.position = p;
        l.pose.angle = angle;
        // Written by physics, not moved by code: no jump at the next sync.
        l.syncedVersion = t->hierarchyVersion();
        for (Collider2D* c : l.colliders)
            c->link().syncedVersion = c->transform()->hierarchyVersion();
    }
}

void PhysicsWorld::ForEachSeparateShape(
    const std::function<void(Collider2D&, const b2Shape&, const b2Transform&)>& fn) const {
    SeparateBroadphase::ForEachShape(colliders_, fn);
}

void PhysicsWorld::Refilter() {
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->link().fixtures) f->Refilter();
}

}  // namespace eng::detail
