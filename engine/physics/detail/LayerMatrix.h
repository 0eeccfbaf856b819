#pragma once
// Physics module only: which pairs of layers pass through each other. Program-wide.
#include <cstdint>

namespace eng::detail {

constexpr int kLayerCount = 16;

bool LayersIgnored(int a, int b);
// Bit b set: layer a meets layer b.
uint16_t LayersMet(int a);
void SetLayersIgnored(int a, int b, bool ignore);

}  // namespace eng::detail
