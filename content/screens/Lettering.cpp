/*
 * Writes text and scaled sprites straight into the pixels of an image. Text is decoded from UTF-8
 * to code points, measured to find its scale and starting point, and then rasterised glyph by
 * glyph with stb_truetype. Glyphs, layers and pasted sprites all end in one blend function, which
 * also clips at the image's borders, so callers may draw partly outside. The fonts are set up
 * once, on first use, and shared by later calls.
 */
#include "content/screens/Lettering.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <stb/stb_truetype.h>

#include "engine/storage/EmbeddedData.h"

// Declared outside the content namespace on purpose: inside it, the name would refer to a
// different function.
eng::EmbeddedTable EmbeddedFonts();

namespace content::lettering {

namespace {

using eng::Color;
using eng::Image32;
using eng::Vec2;

// The first call sets up both faces, whichever is asked for. stb_truetype keeps a pointer into the
// font data instead of copying it, so the embedded bytes must stay in memory. The names must match
// the table's entries exactly.
const stbtt_fontinfo& Face(bool bold) {
    static const auto load = [](const char* name) {
        stbtt_fontinfo info{};
        for (const eng::EmbeddedFile& f : EmbeddedFonts())
            if (std::string_view(name) == f.name)
                stbtt_InitFont(&info, f.data, stbtt_GetFontOffsetForIndex(f.data, 0));
        return info;
    };
    static const stbtt_fontinfo regular = load("DejaVuSans"), boldFace = load("DejaVuSans-Bold");
    return bold ? boldFace : regular;
}

// Red sits in the lowest byte and alpha in the highest: 0xff0000ff is opaque red. Pack must keep
// the same order.
Color Unpack(uint32_t p) {
    return {static_cast<float>(p & 0xff) / 255, static_cast<float>((p >> 8) & 0xff) / 255,
            static_cast<float>((p >> 16) & 0xff) / 255, static_cast<float>(p >> 24) / 255};
}

// Clamping keeps a channel from spilling into its neighbour's byte, and rounding lets an unpacked
// value return to the same byte.
uint32_t Pack(Color c) {
    auto byte = [](float v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

// Blends one pixel in straight alpha. White at coverage 0.5 over opaque black gives a = 0.5, out =
// 1 and 0.5 per channel, stored as 128.
void Over(Image32& img, int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    float a = c.a * coverage;
    // Leaving here also guarantees that `out` is above zero for the division in `mix`.
    if (a <= 0) return;
    uint32_t& px = img.pixels[static_cast<size_t>(y) * img.width + x];
    Color d = Unpack(px);
    float out = a + d.a * (1 - a);
    auto mix = [&](float s, float dv) { return (s * a + dv * d.a * (1 - a)) / out; };
    px = Pack({mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), out});
}

std::vector<uint32_t> Codepoints(std::string_view s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        uint32_t cp = n == 1 ? c : c & (0x7f >> n);
        for (int k = 1; k < n && i + k < s.size(); ++k)
            cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

// Adds advances and kerning just as Draw moves its pen. If the two differed, centred and
// right-aligned text would sit off its mark.
float Width(const stbtt_fontinfo& f, const std::vector<uint32_t>& cps, float scale) {
    float w = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        int adv, lsb;
        stbtt_GetCodepointHMetrics(&f, static_cast<int>(cps[i]), &adv, &lsb);
        w += adv * scale;
        if (i + 1 < cps.size())
            w += stbtt_GetCodepointKernAdvance(&f, static_cast<int>(cps[i]),
                                               static_cast<int>(cps[i + 1])) *
                 scale;
    }
    return w;
}

void Draw(Image32& img, const stbtt_fontinfo& f, const std::vector<uint32_t>& cps, float scale,
          Vec2 pen, Color color) {
    for (size_t i = 0; i < cps.size(); ++i) {
        int cp = static_cast<int>(cps[i]);
        // The fraction of the pen's x goes to the rasteriser and the whole part places the bitmap,
        // so letter spacing is not rounded to full pixels. The baseline is rounded to a pixel row.
        float fx = pen.x - std::floor(pen.x);
        int x0, y0, x1, y1;
        stbtt_GetCodepointBitmapBoxSubpixel(&f, cp, scale, scale, fx, 0, &x0, &y0, &x1, &y1);
        int w = x1 - x0, h = y1 - y0;
        // A space has an empty box: it draws nothing but still has to move the pen below.
        if (w > 0 && h > 0) {
            std::vector<unsigned char> cov(static_cast<size_t>(w) * h);
            stbtt_MakeCodepointBitmapSubpixel(&f, cov.data(), w, h, w, scale, scale, fx, 0, cp);
            int bx = static_cast<int>(std::floor(pen.x)) + x0;
            int by = static_cast<int>(std::lround(pen.y)) + y0;
            for (int row = 0; row < h; ++row)
                for (int col = 0; col < w; ++col)
                    Over(img, bx + col, by + row, color,
                         cov[static_cast<size_t>(row) * w + col] / 255.0f);
        }
        int adv, lsb;
        stbtt_GetCodepointHMetrics(&f, cp, &adv, &lsb);
        pen.x += adv * scale;
        if (i + 1 < cps.size())
            pen.x += stbtt_GetCodepointKernAdvance(&f, cp, static_cast<int>(cps[i + 1])) * scale;
    }
}

}  // namespace

void Letter(Image32& image, std::string_view text, Vec2 at, const Style& style) {
    const stbtt_fontinfo& f = Face(style.bold);
    std::vector<uint32_t> cps = Codepoints(text);
    float scale = stbtt_ScaleForMappingEmToPixels(&f, style.size);
    float width = Width(f, cps, scale);
    if (style.maxWidth > 0 && width > style.maxWidth) {
        // Width grows in step with scale, so one correction is enough: a line of 392 pixels with a
        // limit of 196 is drawn at half scale.
        scale *= style.maxWidth / width;
        width = style.maxWidth;
    }
    Vec2 pen{at.x - width * style.alignX, at.y};
    // The shadow goes first so that the text lies over it. Each copy has half the style's alpha,
    // so 0.8 becomes 0.4.
    if (style.shadow.a > 0) {
        // Four soft copies make a shadow that reads on any background.
        for (Vec2 d : {Vec2{1.5f, 2.5f}, Vec2{2.5f, 1.5f}, Vec2{0.5f, 2.5f}, Vec2{2.5f, 3.0f}})
            Draw(image, f, cps, scale, pen + d, style.shadow.withAlpha(style.shadow.a * 0.5f));
    }
    Draw(image, f, cps, scale, pen, style.color);
}

void Lines(Image32& image, std::string_view text, Vec2 at, float lineHeight, const Style& style) {
    size_t start = 0;
    for (int line = 0;; ++line) {
        size_t end = text.find('\n', start);
        // On the last line `end` is npos and the length becomes huge, which substr cuts to the
        // rest of the text. Each line is fitted to maxWidth by itself, so a long one can come out
        // smaller than its neighbours.
        Letter(image, text.substr(start, end - start), {at.x, at.y + line * lineHeight}, style);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

void Layer(Image32& below, const Image32& above) {
    for (int y = 0; y < std::min(below.height, above.height); ++y)
        for (int x = 0; x < std::min(below.width, above.width); ++x) {
            // The pixel's own alpha is passed as coverage with the colour made opaque. Only the
            // area common to both images is touched.
            Color c = Unpack(above.pixels[static_cast<size_t>(y) * above.width + x]);
            Over(below, x, y, c.withAlpha(1), c.a);
        }
}

void Paste(Image32& image, const eng::Sprite& sprite, Vec2 min, Vec2 size, bool mirror) {
    const Image32* src = eng::Textures::Get(sprite.texture);
    // Without a texture or a size there is nothing to paste, and the image stays as it was.
    if (!src || sprite.pixelWidth <= 0 || sprite.pixelHeight <= 0) return;
    // The smaller ratio wins: a 200 by 70 sprite in a 244 by 140 box is scaled by 1.22 to about
    // 244 by 85 and centred in height.
    float scale = std::min(size.x / sprite.pixelWidth, size.y / sprite.pixelHeight);
    float w = sprite.pixelWidth * scale, h = sprite.pixelHeight * scale;
    Vec2 origin = min + Vec2{(size.x - w) * 0.5f, (size.y - h) * 0.5f};
    float sx0 = sprite.u0 * src->width, sy0 = sprite.v0 * src->height;
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, src->width - 1);
        y = std::clamp(y, 0, src->height - 1);
        return Unpack(src->pixels[static_cast<size_t>(y) * src->width + x]);
    };
    for (int y = static_cast<int>(origin.y); y < static_cast<int>(origin.y + h); ++y)
        for (int x = static_cast<int>(origin.x); x < static_cast<int>(origin.x + w); ++x) {
            // Maps the centre of the target pixel back to the source, where the last 0.5 makes
            // whole numbers fall on texel centres.
            float u = (x + 0.5f - origin.x) / scale - 0.5f;
            float v = (y + 0.5f - origin.y) / scale - 0.5f;
            if (mirror) u = sprite.pixelWidth - 1 - u;
            // Floor is needed because u can be just below zero at the edge: -0.25 must give texel
            // -1 and fraction 0.75, where a plain cast would give 0.
            int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
            float fu = u - iu, fv = v - iv;
            Color c[4] = {at(static_cast<int>(sx0) + iu, static_cast<int>(sy0) + iv),
                          at(static_cast<int>(sx0) + iu + 1, static_cast<int>(sy0) + iv),
                          at(static_cast<int>(sx0) + iu, static_cast<int>(sy0) + iv + 1),
                          at(static_cast<int>(sx0) + iu + 1, static_cast<int>(sy0) + iv + 1)};
            float wt[4] = {(1 - fu) * (1 - fv), fu * (1 - fv), (1 - fu) * fv, fu * fv};
            // Weighted by alpha, so transparent neighbours do not darken the rim.
            float a = 0, r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                float wa = wt[k] * c[k].a;
                a += wa;
                r += c[k].r * wa;
                g += c[k].g * wa;
                b += c[k].b * wa;
            }
            if (a > 0) Over(image, x, y, {r / a, g / a, b / a, 1}, a);
        }
}

}  // namespace content::lettering
