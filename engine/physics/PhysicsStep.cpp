/*
 * Steps the scene's physics world if it has one and dt is positive.
 */
#include "engine/physics/PhysicsStep.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace eng {

void PhysicsStep(Scene& scene, float dt) {
    auto* world = scene.ExtIfPresent<detail::PhysicsWorld>();
    if (world && dt > 0) world->Step(dt);
}

}  // namespace eng
