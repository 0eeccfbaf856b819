#pragma once
// The UI's two fonts (DejaVu Sans regular and bold, built into the binary): metrics for
// layout at any size, and glyphs baked on demand into atlas textures per pixel size.
#include <cstdint>

#include "engine/render/DrawList.h"

namespace eng {

struct FontMetrics {
    float ascent;      // above the baseline
    float descent;     // below the baseline (positive)
    float lineHeight;  // baseline to baseline
};

// A glyph rasterised at one pixel size: where it is in its atlas and where its bitmap
// sits relative to the pen on the baseline (y down).
struct BakedGlyph {
    TextureId texture = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int width = 0, height = 0;  // bitmap size in pixels (0 for blanks)
    int xoff = 0, yoff = 0;
};

class Fonts {
  public:
    // `size` is the em height in pixels; all results scale linearly with it.
    static FontMetrics Metrics(bool bold, float size);
    static float Advance(bool bold, uint32_t codepoint, float size);
    static float Kerning(bool bold, uint32_t left, uint32_t right, float size);
    // Whether the font draws the character (the fonts hold only what the game can show).
    static bool HasGlyph(bool bold, uint32_t codepoint);

    // Bakes the glyph into an atlas on first use.
    static const BakedGlyph& Glyph(bool bold, uint32_t codepoint, int pixelSize);
    // Before a frame's text: starts the atlases afresh if the texture store was emptied.
    static void CheckAtlases();
    // After it: hands atlas pages that gained glyphs to the texture store.
    static void UploadAtlases();
};

}  // namespace eng
