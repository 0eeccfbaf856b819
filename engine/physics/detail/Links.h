#pragma once
// Physics module only: the Box2D side of a Rigidbody2D and of a Collider2D, with the
// editor values last applied to it (so that changes made at run time can be noticed).
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/BodyPose.h"

namespace eng {

class Collider2D;

namespace detail {

struct PhysicsWorld;

struct BodyLink {
    PhysicsWorld* world = nullptr;
    b2Body* body = nullptr;
    size_t slot = 0;                     // index in the world's body list
    std::vector<Collider2D*> colliders;  // attached, in attachment order

    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float mass = 1;
    bool freezeRotation = false;
    bool massDirty = true;
    bool inertiaSet = false;
    float inertia = 0;  // about the centre of mass
    bool simulated = true;

    // Kept while there is no body (inactive object), given to the next one.
    b2Vec2 velocity{0, 0};
    float angularVelocity = 0;  // radians per second

    // Where the transform and the body last agreed.
    uint64_t syncedVersion = 0;
    BodyPose pose;

    bool moving = false;  // MovePosition pending
    b2Vec2 moveTarget{0, 0};
    b2Vec2 velocityBeforeMove{0, 0};
};

// Collider-local to body-local: p' = [a b; c d] p + t.
struct ShapeMap {
    float a = 0, b = 0, c = 0, d = 0;
    b2Vec2 t{0, 0};
    b2Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + t.x, c * p.x + d * p.y + t.y}; }
    float Scale() const;  // the larger of the two axis stretches
    bool Near(const ShapeMap& o) const;
};

struct ColliderLink {
    PhysicsWorld* world = nullptr;
    uint32_t id = 0;       // creation order: orders pairs and query results
    size_t slot = 0;       // index in the world's collider list
    bool pending = false;  // enabled, waiting to be attached at the next sync

    Rigidbody2D* rigidbody = nullptr;
    b2Body* body = nullptr;     // what the fixtures hang on
    b2Body* ownBody = nullptr;  // the static body of a collider without a Rigidbody2D
    std::vector<b2Fixture*> fixtures;
    // A trigger kept out of the broadphase holds its shapes here (body space) instead.
    bool separate = false;
    std::vector<std::unique_ptr<b2Shape>> shapes;

    bool trigger = false;
    int layer = 0;
    Vec2 offset{};
    ShapeMap map;
    uint64_t syncedVersion = 0;
    // The reparent count and the world's body changes when its body was last looked for.
    uint64_t reparentsSeen = 0, bodyChangesSeen = 0;
};

inline Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

}  // namespace detail
}  // namespace eng
