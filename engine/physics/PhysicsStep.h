#pragma once
// One step of a scene's physics world and the contact events it produced. The frame
// loop calls it in its physics phase.
namespace eng {

class Scene;

// Moves bodies whose transforms were moved, steps the world by dt (8 velocity and 3
// position iterations), writes the bodies back to their transforms, then delivers
// OnCollision*2D / OnTrigger*2D to the components of both sides of every contact.
void PhysicsStep(Scene& scene, float dt);

}  // namespace eng
