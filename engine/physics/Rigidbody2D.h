#pragma once
// A body of the scene's 2D physics world. The colliders on its object and below it move
// with it. Moving its transform by code moves the body before the next step; after every
// step the body writes its position and turn back to the transform.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

namespace detail {
struct BodyLink;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
  public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    // Editor values. Changes at run time take effect before the next step, or at the
    // next call below, whichever comes first.
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;  // the body's mass, whatever the sizes of its colliders
    bool freezeRotation = false;

    // A static body has neither: reads give zero and writes are ignored.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);

    // Rotational inertia about the centre of mass. The colliders give it (with the mass
    // spread over their solid area) until it is set; at 0 contacts and pushes cannot turn it.
    float inertia() const;
    void SetInertia(float inertia);

    Vec2 position() const;
    // Dynamic and kinematic bodies travel to `p` during the next step, pushing what they
    // meet; a static body jumps there.
    void MovePosition(Vec2 p);

    // Force acts during the next step only; Impulse changes the velocity at once by
    // J / mass. Neither moves a kinematic or static body.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

    // A body that is not simulated neither moves nor touches anything.
    bool simulated() const;
    void SetSimulated(bool simulated);

    void OnEnable() override;
    void OnDisable() override;
    void HashState(StateHash& h) const override;  // what the body holds and the transform lacks

    detail::BodyLink& link() const { return *link_; }  // for the physics module only

  private:
    std::unique_ptr<detail::BodyLink> link_;
};

}  // namespace eng
