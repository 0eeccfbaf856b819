/*
 * Packs straight-alpha colours into 32-bit pixels, red in the low byte and alpha in the high one,
 * and lays one picture over another by unpacking each pair of pixels, blending them as floats and
 * packing the result.
 */
#include "content/arena/Shading.h"

#include <algorithm>

namespace content {

namespace {
uint32_t Pack(eng::Color c) {
    auto byte = [](float v) {
        // Adding 0.5 before the cast rounds to the nearest step: 0.5 becomes 128, not 127.
        return static_cast<uint32_t>(eng::Mathf::Clamp01(v) * 255.0f + 0.5f);
    };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}
eng::Color Unpack(uint32_t p) {
    return {(p & 255) / 255.0f, (p >> 8 & 255) / 255.0f, (p >> 16 & 255) / 255.0f,
            (p >> 24 & 255) / 255.0f};
}
}  // namespace

eng::Color OverColour(eng::Color a, eng::Color b) {
    float outA = a.a + b.a * (1 - a.a);
    // Both colours are fully transparent here, and the divisions below would divide by zero.
    if (outA <= 0) return {0, 0, 0, 0};
    float keep = b.a * (1 - a.a);
    return {(a.r * a.a + b.r * keep) / outA, (a.g * a.a + b.g * keep) / outA,
            (a.b * a.a + b.b * keep) / outA, outA};
}

uint32_t PackColour(eng::Color c) {
    return Pack(c);
}

void Over(eng::Image32& base, const eng::Image32& top) {
    const size_t n = std::min(base.pixels.size(), top.pixels.size());
    for (size_t i = 0; i < n; ++i) {
        uint32_t t = top.pixels[i];
        if ((t >> 24) == 0) continue;
        base.pixels[i] = Pack(OverColour(Unpack(t), Unpack(base.pixels[i])));
    }
}

}  // namespace content
