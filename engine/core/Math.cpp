#include "engine/core/Math.h"

#include <cmath>

namespace eng {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.normalized();
    // A quaternion stores the half angle: 90 degrees about z gives (0, 0, 0.707, 0.707).
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    // z first, then x, then y: q = qy * qx * qz.
    return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
    // Equals q * v * inverse(q) for a unit quaternion, at the cost of two cross products.
    Vec3 u{x, y, z};
    Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
}

namespace {
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // Rounding noise just below zero should not read as a full turn: -0.0001 becomes 359.9999
    // above and 0 here.
    if (r >= 359.9995f) r = 0;
    return r;
}
}  // namespace

Vec3 Quat::eulerAngles() const {
    // Inverse of R = Ry * Rx * Rz.
    float sx = 2.0f * (w * x - y * z);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sx = Mathf::Clamp(sx, -1.0f, 1.0f);
    float ex = std::asin(sx), ey, ez;
    if (std::fabs(sx) > 0.9999f) {
        // Gimbal lock: fold the z turn into y.
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        // Near 90 degrees of x, the y and z turns share an axis and only their combination is
        // known: Euler(90, 30, 10) reads back as about (90, 20, 0).
        ez = 0;
    } else {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

namespace {
// Whether turning the axes by `rot` leaves them exactly as they are: with no turn (w is 1,
// the rest zeros of either sign) every term the turn adds is a zero, which leaves a
// finite, non-zero scale and the +0 entries bit for bit as they were.
bool TurnLeavesAxes(const Quat& rot, Vec3 scale) {
    auto plain = [](float s) { return std::isfinite(s) && s != 0; };
    return rot.w == 1 && rot.x == 0 && rot.y == 0 && rot.z == 0 && plain(scale.x) &&
           plain(scale.y) && plain(scale.z);
}
}  // namespace

Affine Affine::TRS(Vec3 pos, const Quat& rot, Vec3 scale) {
    Affine m;
    if (TurnLeavesAxes(rot, scale)) {  // most objects: worth passing by the turn
        m.cx = {scale.x, 0, 0};
        m.cy = {0, scale.y, 0};
        m.cz = {0, 0, scale.z};
    } else {
        m.cx = rot * Vec3{scale.x, 0, 0};
        m.cy = rot * Vec3{0, scale.y, 0};
        m.cz = rot * Vec3{0, 0, scale.z};
    }
    m.t = pos;
    return m;
}

Affine Affine::operator*(const Affine& o) const {
    Affine m;
    // The basis columns are directions, so the outer translation must not be added to them; the
    // origin below is a point and takes it.
    m.cx = Direction(o.cx);
    m.cy = Direction(o.cy);
    m.cz = Direction(o.cz);
    m.t = Point(o.t);
    return m;
}

Affine Affine::Inverse() const {
    // Rows of the inverse of [cx cy cz] are the cross products over the determinant.
    Vec3 r0 = Vec3::Cross(cy, cz), r1 = Vec3::Cross(cz, cx), r2 = Vec3::Cross(cx, cy);
    float det = Vec3::Dot(cx, r0);
    // A flattened transform has no inverse, and the caller gets the identity with no other signal.
    // A uniform scale of 0.00005 already counts, its determinant being 1.25e-13.
    if (std::fabs(det) < 1e-12f) return Affine{};
    float inv = 1.0f / det;
    r0 *= inv, r1 *= inv, r2 *= inv;
    Affine m;
    // The rows r0 to r2 are transposed into columns here.
    m.cx = {r0.x, r1.x, r2.x};
    m.cy = {r0.y, r1.y, r2.y};
    m.cz = {r0.z, r1.z, r2.z};
    m.t = -(m.cx * t.x + m.cy * t.y + m.cz * t.z);
    return m;
}

}  // namespace eng
