#include "engine/physics/detail/BodyPose.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace eng::detail {

namespace {
Quat Normalized(Quat q) {
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return n > 0 ? Quat{q.x / n, q.y / n, q.z / n, q.w / n} : Quat{};
}
}  // namespace

BodyPose PoseOf(const Transform& t) {
    BodyPose pose;
    Vec3 p = t.position();
    Quat q = t.rotation();
    pose.position = {p.x, p.y};
    pose.z = p.z;
    Vec3 u = q * Vec3{1, 0, 0};
    Vec3 v = q * Vec3{0, 1, 0};
    pose.mirror = u.x * v.y - u.y * v.x < 0 ? -1.0f : 1.0f;
    float zDeg = q.eulerAngles().z;
    pose.angle = std::remainder(pose.mirror * zDeg * kDeg2Rad, 2 * kPi);
    pose.mirrorTurn = Normalized(q * Quat::AngleAxis(-zDeg, {0, 0, 1}));
    return pose;
}

Quat RotationFor(const BodyPose& pose, const b2Rot& turn) {
    // Half the angle from its sine and cosine, which the body keeps: no trigonometry for
    // every body after every step. Either sign of the quaternion is the same rotation.
    float halfCos = std::sqrt(std::max(0.0f, (1 + turn.c) / 2));
    float halfSin = std::copysign(std::sqrt(std::max(0.0f, (1 - turn.c) / 2)), turn.s);
    return pose.mirrorTurn * Quat{0, 0, pose.mirror * halfSin, halfCos};
}

bool IsFinite(const BodyPose& pose) {
    return std::isfinite(pose.position.x) && std::isfinite(pose.position.y) &&
           std::isfinite(pose.angle);
}

}  // namespace eng::detail
