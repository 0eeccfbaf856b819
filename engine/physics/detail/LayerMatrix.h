#pragma once
// Physics module only: which pairs of layers pass through each other. Program-wide.
namespace eng::detail {

constexpr int kLayerCount = 16;

bool LayersIgnored(int a, int b);
void SetLayersIgnored(int a, int b, bool ignore);

}  // namespace eng::detail
