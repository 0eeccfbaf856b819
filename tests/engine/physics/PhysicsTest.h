/*
 * Gives physics tests a fixture that builds objects in a scene, steps them and compares the
 * contact events as strings. PhysicsStep runs as a hook in the physics phase of the frame, and
 * ContactLog components append what they hear to one shared list. A test builds objects, steps,
 * then calls Take to compare and empty that list, so each comparison covers just the events since
 * the previous Take.
 */
#pragma once
// A scene stepped at 60 Hz with physics in its frame, helpers to build bodies, and a
// component that writes down every contact event it hears.
#include <string>
#include <utility>
#include <vector>

#include "EngineTest.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsStep.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

// Inline, so all test files linked into one program share this single list.
inline std::vector<std::string> events;  // "listener:KindPhase:other"

// Hears contacts as "<its object>:<kind><phase>:<the other collider's object>".
struct ContactLog : eng::Component {
    // Latest collision of whichever phase; trigger events leave it untouched.
    eng::Collision2D last;
    // Counts trigger and collision stays together.
    int stays = 0;
    void Note(const char* what, eng::GameObject* other) {
        events.push_back(gameObject()->name + ":" + what + ":" + other->name);
    }
    void OnTriggerEnter2D(eng::Collider2D* o) override { Note("TriggerEnter", o->gameObject()); }
    void OnTriggerStay2D(eng::Collider2D* o) override {
        ++stays;
        Note("TriggerStay", o->gameObject());
    }
    void OnTriggerExit2D(eng::Collider2D* o) override { Note("TriggerExit", o->gameObject()); }
    void OnCollisionEnter2D(const eng::Collision2D& c) override {
        last = c;
        Note("CollisionEnter", c.collider->gameObject());
    }
    void OnCollisionStay2D(const eng::Collision2D& c) override {
        last = c;
        ++stays;
        Note("CollisionStay", c.collider->gameObject());
    }
    void OnCollisionExit2D(const eng::Collision2D& c) override {
        last = c;
        Note("CollisionExit", c.collider->gameObject());
    }
};

class PhysicsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The static initialiser runs once per process. Later tests rely on the hook still being
        // registered; adding it in every SetUp would risk stepping physics several times a frame.
        static const bool hooked = [] {
            eng::Runtime::AddHook(eng::FramePhase::Physics,
                                  [](eng::Scene& s) { eng::PhysicsStep(s, eng::Time::deltaTime); });
            return true;
        }();
        (void)hooked;
        // The list outlives a test, so events nobody took must not leak into the next one.
        events.clear();
    }

    // The position is local: {1, 0} under an unrotated, unscaled parent at (1, 0) puts the object
    // at (2, 0).
    eng::GameObject* Object(const std::string& name, eng::Vec2 at,
                            eng::Transform* parent = nullptr) {
        eng::GameObject* go = scene().Create(name, parent);
        go->transform()->SetLocalPosition(at);
        return go;
    }
    static eng::Rigidbody2D* Body(eng::GameObject* go, float mass = 1,
                                  eng::RigidbodyType2D type = eng::RigidbodyType2D::Dynamic) {
        auto* rb = go->AddComponent<eng::Rigidbody2D>();
        rb->mass = mass;
        rb->bodyType = type;
        return rb;
    }
    static eng::CircleCollider2D* Circle(eng::GameObject* go, float radius, bool trigger = false) {
        auto* c = go->AddComponent<eng::CircleCollider2D>();
        c->radius = radius;
        c->isTrigger = trigger;
        return c;
    }
    static eng::BoxCollider2D* Box(eng::GameObject* go, eng::Vec2 size, bool trigger = false) {
        auto* c = go->AddComponent<eng::BoxCollider2D>();
        c->size = size;
        c->isTrigger = trigger;
        return c;
    }
    static ContactLog* Log(eng::GameObject* go) { return go->AddComponent<ContactLog>(); }
    // Hands over the events and leaves an empty list behind.
    static std::vector<std::string> Take() { return std::exchange(events, {}); }
};

}  // namespace physics_test
