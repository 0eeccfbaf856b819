#include "engine/ui/Font.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <stb/stb_truetype.h>

#include "engine/render/Texture.h"
#include "engine/storage/EmbeddedData.h"

eng::EmbeddedTable EmbeddedFonts();

namespace eng {

namespace {

// Pages are as wide as the widest text the game bakes needs and a quarter as high: a page
// holds a few sizes of the glyphs a screen shows, and the textures the renderer keeps
// grow a page at a time as more sizes are met.
constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 256;
constexpr int kPadding = 1;  // keeps filtered neighbours out of each glyph

// One parsed font with lookup caches keyed by codepoint. Cached advances and kernings are in ems,
// so one entry serves every size.
class Face {
  public:
    explicit Face(std::string_view name) {
        for (const EmbeddedFile& f : EmbeddedFonts()) {
            if (name != f.name) continue;
            // stb_truetype keeps pointing into f.data instead of copying it, so the embedded bytes
            // must outlive the Face. A font that fails to parse leaves the loop and ends in the
            // same exception as a name that isn't found.
            if (!stbtt_InitFont(&info_, f.data, stbtt_GetFontOffsetForIndex(f.data, 0))) break;
            int asc, desc, gap;
            stbtt_GetFontVMetrics(&info_, &asc, &desc, &gap);
            // The value is a scale from font units to ems, despite the member's name: a font with
            // 2048 units per em gives 1/2048.
            unitsPerEm_ = stbtt_ScaleForMappingEmToPixels(&info_, 1.0f);
            // stb_truetype reports the descent as a negative number below the baseline; negating
            // it gives the positive distance that FontMetrics promises.
            metrics_ = {asc * unitsPerEm_, -desc * unitsPerEm_, (asc - desc + gap) * unitsPerEm_};
            return;
        }
        throw std::runtime_error("embedded font missing: " + std::string(name));
    }

    const stbtt_fontinfo& info() const { return info_; }
    float emScale() const { return unitsPerEm_; }
    const FontMetrics& unitMetrics() const { return metrics_; }

    int GlyphIndex(uint32_t cp) {
        auto it = glyphIndex_.find(cp);
        if (it != glyphIndex_.end()) return it->second;
        int g = stbtt_FindGlyphIndex(&info_, static_cast<int>(cp));
        glyphIndex_.emplace(cp, g);
        return g;
    }
    float Advance(uint32_t cp) {
        auto it = advance_.find(cp);
        if (it != advance_.end()) return it->second;
        int adv, lsb;
        stbtt_GetGlyphHMetrics(&info_, GlyphIndex(cp), &adv, &lsb);
        float a = adv * unitsPerEm_;
        advance_.emplace(cp, a);
        return a;
    }
    float Kerning(uint32_t a, uint32_t b) {
        // The left character fills the high 32 bits and the right one the low 32, so a pair and
        // its reverse get separate entries.
        uint64_t key = (static_cast<uint64_t>(a) << 32) | b;
        auto it = kerning_.find(key);
        if (it != kerning_.end()) return it->second;
        float k = stbtt_GetGlyphKernAdvance(&info_, GlyphIndex(a), GlyphIndex(b)) * unitsPerEm_;
        kerning_.emplace(key, k);
        return k;
    }

  private:
    stbtt_fontinfo info_{};
    float unitsPerEm_ = 0;
    FontMetrics metrics_{};
    std::unordered_map<uint32_t, int> glyphIndex_;
    std::unordered_map<uint32_t, float> advance_;
    std::unordered_map<uint64_t, float> kerning_;
};

// Both faces are constructed on the first call, whichever is asked for, so a missing bold font
// throws even when regular text is requested.
Face& FaceFor(bool bold) {
    static Face regular("DejaVuSans"), boldFace("DejaVuSans-Bold");
    return bold ? boldFace : regular;
}

// Glyphs are white; a page keeps only their coverage, one byte a texel. Its texture is
// painted from that when the renderer reads it, and lets those pixels go once uploaded.
struct Page {
    int width = kPageWidth, height = kPageHeight;
    std::vector<uint8_t> coverage;
    TextureId texture = 0;
    uint32_t version = 0;  // what the texture store had when we last handed it over
    int penX = kPadding, penY = kPadding, rowHeight = 0;
    bool dirty = false;

    Image32 Paint() const {
        Image32 image{width, height, std::vector<uint32_t>(coverage.size())};
        for (size_t i = 0; i < coverage.size(); ++i)
            image.pixels[i] = static_cast<uint32_t>(coverage[i]) << 24 | 0x00FFFFFFu;
        return image;
    }
};

struct Atlas {
    std::vector<std::shared_ptr<Page>> pages;
    // Per (bold, pixel size): the glyphs baked so far.
    std::map<std::pair<bool, int>, std::unordered_map<uint32_t, BakedGlyph>> glyphs;

    // Finds room for a w x h bitmap; opens a new page when the last one is full.
    Page& Place(int w, int h, int& x, int& y) {
        if (!pages.empty()) {
            Page& p = *pages.back();
            if (p.penX + w + kPadding > p.width) {
                p.penX = kPadding;
                p.penY += p.rowHeight + kPadding;
                p.rowHeight = 0;
            }
            if (p.penX + w + kPadding <= p.width && p.penY + h + kPadding <= p.height)
                return Claim(p, w, h, x, y);
        }
        auto page = std::make_shared<Page>();
        while (page->width < w + 2 * kPadding) page->width *= 2;
        while (page->height < h + 2 * kPadding) page->height *= 2;
        page->coverage.assign(static_cast<size_t>(page->width) * page->height, 0);
        // The store may outlive the atlas (a reset of the store starts the atlas afresh):
        // a page that is gone paints as nothing.
        std::weak_ptr<const Page> painted = page;
        page->texture = Textures::CreateLazy(
            page->width, page->height,
            [painted, width = page->width, height = page->height] {
                if (auto p = painted.lock()) return p->Paint();
                return Image32{width, height,
                               std::vector<uint32_t>(static_cast<size_t>(width) * height)};
            },
            "font atlas " + std::to_string(pages.size()));
        page->version = Textures::Version(page->texture);
        pages.push_back(std::move(page));
        return Claim(*pages.back(), w, h, x, y);
    }

    // Reserves the spot at the pen and marks the page dirty, relying on the caller to write the
    // pixels before the next UploadAtlases.
    static Page& Claim(Page& p, int w, int h, int& x, int& y) {
        x = p.penX;
        y = p.penY;
        p.penX += w + kPadding;
        p.rowHeight = std::max(p.rowHeight, h);
        p.dirty = true;
        return p;
    }
};

Atlas& TheAtlas() {
    static Atlas atlas;
    return atlas;
}

}  // namespace

FontMetrics Fonts::Metrics(bool bold, float size) {
    const FontMetrics& m = FaceFor(bold).unitMetrics();
    return {m.ascent * size, m.descent * size, m.lineHeight * size};
}

float Fonts::Advance(bool bold, uint32_t codepoint, float size) {
    return FaceFor(bold).Advance(codepoint) * size;
}

float Fonts::Kerning(bool bold, uint32_t left, uint32_t right, float size) {
    return FaceFor(bold).Kerning(left, right) * size;
}

bool Fonts::HasGlyph(bool bold, uint32_t codepoint) {
    // Glyph index 0 is the font's "missing character" glyph, which is also what the lookup gives
    // for an unmapped codepoint.
    return FaceFor(bold).GlyphIndex(codepoint) != 0;
}

const BakedGlyph& Fonts::Glyph(bool bold, uint32_t codepoint, int pixelSize) {
    Atlas& atlas = TheAtlas();
    auto& table = atlas.glyphs[{bold, pixelSize}];
    auto it = table.find(codepoint);
    if (it != table.end()) return it->second;

    Face& face = FaceFor(bold);
    int g = face.GlyphIndex(codepoint);
    float scale = face.emScale() * static_cast<float>(pixelSize);
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&face.info(), g, scale, scale, &x0, &y0, &x1, &y1);
    BakedGlyph baked;
    baked.xoff = x0;
    baked.yoff = y0;
    int w = x1 - x0, h = y1 - y0;
    if (w > 0 && h > 0) {
        int ax, ay;
        Page& page = atlas.Place(w, h, ax, ay);
        stbtt_MakeGlyphBitmap(&face.info(),
                              page.coverage.data() + static_cast<size_t>(ay) * page.width + ax, w,
                              h, page.width, scale, scale, g);
        const float pageWidth = static_cast<float>(page.width);
        const float pageHeight = static_cast<float>(page.height);
        baked.texture = page.texture;
        baked.width = w;
        baked.height = h;
        baked.u0 = ax / pageWidth;
        baked.v0 = ay / pageHeight;
        baked.u1 = (ax + w) / pageWidth;
        baked.v1 = (ay + h) / pageHeight;
    }
    return table.emplace(codepoint, baked).first->second;
}

void Fonts::CheckAtlases() {
    // Glyphs outlive scenes and program resets, like every picture; but if the texture
    // store was emptied, the pages are gone and every glyph must be baked again.
    for (auto& page : TheAtlas().pages)
        if (Textures::Version(page->texture) != page->version) {
            // The assignment destroys the vector this loop is walking, so the function has to
            // return at once.
            TheAtlas() = Atlas{};
            return;
        }
}

void Fonts::UploadAtlases() {
    for (auto& page : TheAtlas().pages) {
        if (!page->dirty) continue;
        Textures::Repaint(page->texture);
        page->version = Textures::Version(page->texture);
        page->dirty = false;
    }
}

}  // namespace eng
