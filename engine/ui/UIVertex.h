#pragma once
// Builds draw-list vertices: colours become bytes once per shape, not once per corner.
#include "engine/render/DrawList.h"

namespace eng {

struct ColorBytes {
    uint8_t r, g, b, a;
};

inline uint8_t ColorByte(float v) {
    return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
}
inline ColorBytes ToBytes(Color c) {
    return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
}

inline Vertex MakeVertex(Vec2 p, Vec2 uv, ColorBytes c) {
    return {p.x, p.y, c.r, c.g, c.b, c.a, uv.x, uv.y};
}

}  // namespace eng
