/*
 * Fills the colour of fully transparent texels from the visible ones among their eight neighbours.
 * It reads from the input and writes to a copy, so a texel just filled never feeds the next one
 * and the colour spreads by one texel only.
 */
#include "app/platform/EdgeBleed.h"

#include <vector>

namespace app {

eng::Image32 BleedEdges(const eng::Image32& image) {
    eng::Image32 out = image;
    const int w = image.width, h = image.height;
    auto at = [&](int x, int y) { return image.pixels[static_cast<size_t>(y) * w + x]; };
    // Only rows next to something visible can change: a font atlas page is mostly empty
    // rows, and looking at each of their texels' neighbours took most of its upload.
    std::vector<char> visible(static_cast<size_t>(h), 0);
    // The inner loop stops at the row's first texel with alpha above 0, so only empty rows are
    // read whole.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w && !visible[y]; ++x) visible[y] = at(x, y) >> 24 != 0;
    for (int y = 0; y < h; ++y) {
        if (!visible[y] && (y == 0 || !visible[y - 1]) && (y + 1 == h || !visible[y + 1])) continue;
        for (int x = 0; x < w; ++x) {
            if (at(x, y) >> 24 != 0) continue;
            uint32_t sum[3] = {0, 0, 0}, weight = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    uint32_t p = at(nx, ny), a = p >> 24;
                    // Weighting by alpha lets a solid neighbour count for more than a faint one:
                    // red 200 at alpha 255 and red 100 at alpha 51 give 56100 / 306 = 183.
                    for (int c = 0; c < 3; ++c) sum[c] += (p >> (8 * c) & 255) * a;
                    weight += a;
                }
            if (weight == 0) continue;
            out.pixels[static_cast<size_t>(y) * w + x] =
                sum[0] / weight | (sum[1] / weight) << 8 | (sum[2] / weight) << 16;
        }
    }
    return out;
}

bool OneColour(const eng::Image32& image) {
    // An empty picture must leave here, as front() needs a pixel.
    if (image.pixels.empty()) return true;
    const uint32_t colour = image.pixels.front() & 0x00FFFFFFu;
    for (uint32_t p : image.pixels)
        if ((p & 0x00FFFFFFu) != colour) return false;
    return true;
}

}  // namespace app
