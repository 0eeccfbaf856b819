/*
 * Keeps one 16-bit row per layer, where a set bit means the two layers ignore each other; with all
 * rows zero, every pair meets.
 */
#include "engine/physics/detail/LayerMatrix.h"

#include <array>
#include <cstdint>

#include "engine/core/ProgramState.h"

namespace eng::detail {

namespace {
std::array<uint16_t, kLayerCount> ignored{};  // bit b of row a: a and b pass through
eng::ResetHook hook([] { ignored.fill(0); });
}  // namespace

bool LayersIgnored(int a, int b) {
    return (ignored[static_cast<size_t>(a)] >> b) & 1;
}

uint16_t LayersMet(int a) {
    return static_cast<uint16_t>(~ignored[static_cast<size_t>(a)]);
}

// Writes both rows so the order of the layers never matters: ignoring 2 and 5 sets bit 5 of row 2
// and bit 2 of row 5.
void SetLayersIgnored(int a, int b, bool ignore) {
    auto bit = [](int layer) { return static_cast<uint16_t>(1u << layer); };
    auto& rowA = ignored[static_cast<size_t>(a)];
    auto& rowB = ignored[static_cast<size_t>(b)];
    if (ignore) {
        rowA |= bit(b);
        rowB |= bit(a);
    } else {
        rowA &= static_cast<uint16_t>(~bit(b));
        rowB &= static_cast<uint16_t>(~bit(a));
    }
}

}  // namespace eng::detail
