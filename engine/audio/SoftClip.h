#pragma once
// Keeps a sum of voices inside -1..1 without the hard edge of a clamp: untouched up to
// the knee, then bent smoothly (same slope at the knee) towards full scale.
#include <cmath>

namespace eng {

constexpr float kSoftClipKnee = 0.8f;

inline float SoftClip(float x) {
    float a = std::fabs(x);
    if (a <= kSoftClipKnee) return x;
    float room = 1.0f - kSoftClipKnee;
    float bent = kSoftClipKnee + room * std::tanh((a - kSoftClipKnee) / room);
    return x < 0 ? -bent : bent;
}

}  // namespace eng
