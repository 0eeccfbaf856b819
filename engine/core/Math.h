/*
 * Provides plain value types that default to a neutral state: zero vectors, the identity rotation
 * and transform, opaque white. Products read right to left, so in a * b the right operand acts
 * first, for Quat and Affine alike. Where a type has equality it compares floats exactly, with no
 * tolerance. Short operations are inline, while building and combining rotations and transforms is
 * done out of line.
 */
#pragma once
// Small vector, quaternion and colour types shared by every layer.
#include <cmath>
#include <cstdint>

namespace eng {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x, y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x, y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s, y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Enough for comparing lengths, and it saves the square root: compare it with the squared
    // limit.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vec2 normalized() const {
        float m = magnitude();
        // A vector of length 1e-5 or less has no dependable direction and gives zero, so callers
        // must not count on a unit result.
        return m > 1e-5f ? Vec2{x / m, y / m} : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
};
constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // This conversion and the one below are implicit, so 2D and 3D values mix freely; going to
    // Vec2 silently drops z, and coming back sets it to 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr operator Vec2() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x, y += o.y, z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x, y -= o.y, z -= o.z;
        return *this;
    }
    Vec3& operator*=(float s) {
        x *= s, y *= s, z *= s;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vec3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vec3{x / m, y / m, z / m} : Vec3{};
    }
    // Multiplies component by component, unlike Dot and Cross: (1, 2, 3) and (2, 2, 2) give (2, 4,
    // 6).
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands matters: x cross y gives +z, y cross x gives -z.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
    static constexpr Vec3 one() { return {1, 1, 1}; }
};
constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

// Rotation as a unit quaternion. Euler angles are degrees applied z, then x, then y.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat identity() { return {}; }
    static Quat AngleAxis(float degrees, Vec3 axis);
    static Quat Euler(float xDeg, float yDeg, float zDeg);
    // Takes the x, y, z layout that eulerAngles returns, so the two can be chained.
    static Quat Euler(Vec3 deg) { return Euler(deg.x, deg.y, deg.z); }
    Vec3 eulerAngles() const;  // each in [0, 360)
    Quat operator*(const Quat& o) const;
    Vec3 operator*(Vec3 v) const;
    // The conjugate, which equals the inverse only at unit length.
    Quat inverse() const { return {-x, -y, -z, w}; }
    // Compares components, so q and -q differ although they turn a vector the same way.
    bool operator==(const Quat&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // Reads red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, ignoring higher bits:
    // 0xFF8000 gives about (1, 0.502, 0). Alpha comes from its own argument.
    static constexpr Color RGB(uint32_t hex, float a = 1) {
        return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, a};
    }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
    // Leaves t unclamped, unlike Mathf::Lerp, so a t outside 0 to 1 extrapolates past the two
    // colours.
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
};

// Column-major 3x4 affine matrix: the three basis columns and a translation.
struct Affine {
    Vec3 cx{1, 0, 0}, cy{0, 1, 0}, cz{0, 0, 1}, t{0, 0, 0};
    static Affine TRS(Vec3 pos, const Quat& rot, Vec3 scale);
    // For positions: the translation is added. Direction below leaves it out but still applies
    // rotation and scale, so its result need not have unit length.
    Vec3 Point(Vec3 p) const { return cx * p.x + cy * p.y + cz * p.z + t; }
    Vec3 Direction(Vec3 d) const { return cx * d.x + cy * d.y + cz * d.z; }
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
};

namespace Mathf {
// Expects lo <= hi. A NaN v fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
// Clamps t, so Lerp(2, 6, 1.5) stops at 6.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float MoveTowards(float cur, float target, float maxDelta) {
    // Landing exactly on the target prevents overshoot and lets callers test for arrival with ==:
    // steps of 3 from 0 to 10 give 3, 6, 9, 10.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
// Using floor instead of fmod keeps negative input in range: Repeat(-1, 5) is -1 + 5 = 4. The
// length must not be 0.
inline float Repeat(float t, float length) {
    return t - std::floor(t / length) * length;
}
}  // namespace Mathf

}  // namespace eng
