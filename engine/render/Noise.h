#pragma once
// Smooth gradient noise (Perlin), about -1..1, zero at whole-number points.
namespace eng {

float PerlinNoise(float x, float y, float z);

}  // namespace eng
