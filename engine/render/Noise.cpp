/*
 * Compiles the stb_perlin implementation here and wraps its 3D noise.
 */
#include "engine/render/Noise.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>

namespace eng {

float PerlinNoise(float x, float y, float z) {
    return stb_perlin_noise3(x, y, z, 0, 0, 0);
}

}  // namespace eng
