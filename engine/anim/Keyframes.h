#pragma once
// Keyed values of a track: linear between keys, held before the first and after the last.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Clip times are sums of frame times: a key or event within this of the clip time counts
// as reached, so that 30 frames at 60 Hz reach 0.5 s whichever way the sum rounds.
constexpr float kClipTimeEpsilon = 1e-5f;

template <class V>
struct Key {
    float time;
    V value;
};
using FloatKey = Key<float>;
using Vec3Key = Key<Vec3>;
using BoolKey = Key<bool>;

// Keys are in time order.
template <class V>
V Interpolate(const std::vector<Key<V>>& keys, float t) {
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key<V>& b = keys[i];
        if (t > b.time) continue;
        const Key<V>& a = keys[i - 1];
        float span = b.time - a.time;
        float u = span > 0 ? (t - a.time) / span : 1.0f;
        return a.value + (b.value - a.value) * u;
    }
    return keys.back().value;
}

// Steps: the value of the last key at or before t (the first key's before it).
inline bool StepValue(const std::vector<BoolKey>& keys, float t) {
    bool v = keys.front().value;
    for (const BoolKey& k : keys) {
        if (k.time > t + kClipTimeEpsilon) break;
        v = k.value;
    }
    return v;
}

}  // namespace eng
