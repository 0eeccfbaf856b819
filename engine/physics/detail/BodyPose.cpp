#include "engine/physics/detail/BodyPose.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/Transform.h"

namespace eng::detail {

namespace {
Quat Normalized(Quat q) {
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return n > 0 ? Quat{q.x / n, q.y / n, q.z / n, q.w / n} : Quat{};
}

// The part of a pose that depends on the world rotation alone.
struct Turn {
    float angle = 0, mirror = 1;
    Quat mirrorTurn;
};

Turn TurnOf(const Quat& q) {
    Turn turn;
    Vec3 u = q * Vec3{1, 0, 0};
    Vec3 v = q * Vec3{0, 1, 0};
    turn.mirror = u.x * v.y - u.y * v.x < 0 ? -1.0f : 1.0f;
    float zDeg = q.eulerAngles().z;
    turn.angle = std::remainder(turn.mirror * zDeg * kDeg2Rad, 2 * kPi);
    turn.mirrorTurn = Normalized(q * Quat::AngleAxis(-zDeg, {0, 0, 1}));
    return turn;
}

// Bodies keep their rotation from one step to the next far more often than not, and many
// share one: the conversion of a rotation seen lately is looked up by its exact bits, so
// the answer is the very same as computing it again.
class TurnCache {
  public:
    const Turn& Of(const Quat& q) {
        uint32_t bits[4];
        std::memcpy(bits, &q, sizeof bits);
        uint32_t h = bits[0] * 0x9E3779B1u ^ bits[1] * 0x85EBCA77u ^ bits[2] * 0xC2B2AE3Du ^
                     bits[3] * 0x27D4EB2Fu;
        Slot& slot = slots_[(h ^ h >> 15) % kSlots];
        if (!slot.used || std::memcmp(slot.bits, bits, sizeof bits) != 0) {
            std::memcpy(slot.bits, bits, sizeof bits);
            slot.turn = TurnOf(q);
            slot.used = true;
        }
        return slot.turn;
    }

  private:
    static constexpr size_t kSlots = 512;
    struct Slot {
        uint32_t bits[4] = {};
        Turn turn;
        bool used = false;
    };
    std::array<Slot, kSlots> slots_{};
};
}  // namespace

BodyPose PoseOf(const Transform& t) {
    static_assert(sizeof(Quat) == 4 * sizeof(uint32_t));
    static TurnCache cache;
    BodyPose pose;
    Vec3 p = t.position();
    pose.position = {p.x, p.y};
    pose.z = p.z;
    const Turn& turn = cache.Of(t.rotation());
    pose.angle = turn.angle;
    pose.mirror = turn.mirror;
    pose.mirrorTurn = turn.mirrorTurn;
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
