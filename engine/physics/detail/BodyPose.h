#pragma once
// Physics module only: how a transform's world placement maps onto a 2D body pose. A body
// turns about z; a 180° turn about y (or x) is a mirror, kept by the transform and baked
// into the shapes, so the body angle runs the other way under it.
#include <box2d/box2d.h>

#include "engine/core/Math.h"

namespace eng {

class Transform;

namespace detail {

struct BodyPose {
    b2Vec2 position{0, 0};
    float angle = 0;   // radians
    float z = 0;       // world z, kept when the body writes back
    float mirror = 1;  // -1 under a mirror
    Quat mirrorTurn;   // the x and y part of the world rotation
};

BodyPose PoseOf(const Transform& t);
// The world rotation that shows the body turned by `turn` under the mirror of `pose`.
Quat RotationFor(const BodyPose& pose, const b2Rot& turn);
bool IsFinite(const BodyPose& pose);

}  // namespace detail
}  // namespace eng
