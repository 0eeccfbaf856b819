#include "app/platform/SoftwareRasterizer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <utility>

#include "app/platform/EdgeBleed.h"

namespace app {

namespace {

// Vertices snap to 1/256 pixel. Triangles reaching past ±kGuard pixels are clipped to it
// first, so an edge function (two products of coordinate differences) stays far inside
// 64 bits.
constexpr int64_t kSub = 256;
constexpr int64_t kHalf = kSub / 2;
constexpr double kGuard = 1 << 20;

// Interpolated across a triangle: colour r, g, b, a (0..1), then u, v.
constexpr int kAttrs = 6;
constexpr int kU = 4, kV = 5;

struct Vert {
    double x, y;
    float attr[kAttrs];
};

// A texture's pixels inside a one-texel border that repeats its edge.
struct Texels {
    const uint32_t* pixels;
    int width, height, stride;  // width and height without the border
};

struct Target {
    uint32_t* pixels;
    int width, height;
};

uint32_t ToByte(float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

uint32_t Pack(const eng::Color& c) {
    return ToByte(c.r) | ToByte(c.g) << 8 | ToByte(c.b) << 16 | ToByte(c.a) << 24;
}

float Clamp01(float v) {
    return v > 0 ? (v < 1 ? v : 1) : 0;  // NaN gives 0
}

bool Finite(const eng::Vertex& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.u) && std::isfinite(v.v);
}

Vert ToVert(const eng::Vertex& v) {
    constexpr float k = 1.0f / 255;
    return {v.x, v.y, {v.r * k, v.g * k, v.b * k, v.a * k, v.u, v.v}};
}

bool InsideGuard(const Vert& v) {
    return std::fabs(v.x) <= kGuard && std::fabs(v.y) <= kGuard;
}

// Keeps the part of a polygon where sign * coordinate <= kGuard. The crossing point is
// found from the edge's inside end, whichever way round the edge is walked, so triangles
// that share an edge get the same point.
int ClipToGuard(const Vert* in, int n, Vert* out, bool alongX, double sign) {
    auto coord = [alongX](const Vert& v) { return alongX ? v.x : v.y; };
    auto inside = [&](const Vert& v) { return sign * coord(v) <= kGuard; };
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Vert& a = in[i];
        const Vert& b = in[(i + 1) % n];
        if (inside(a)) out[m++] = a;
        if (inside(a) == inside(b)) continue;
        const Vert& p = inside(a) ? a : b;
        const Vert& q = inside(a) ? b : a;
        const double bound = sign * kGuard;
        const double t = (bound - coord(p)) / (coord(q) - coord(p));
        Vert& v = out[m++];
        v.x = alongX ? bound : p.x + (q.x - p.x) * t;
        v.y = alongX ? p.y + (q.y - p.y) * t : bound;
        for (int k = 0; k < kAttrs; ++k) {
            if (p.attr[k] == q.attr[k]) {  // so that a flat colour stays exactly flat
                v.attr[k] = p.attr[k];
                continue;
            }
            double value = p.attr[k] * (1 - t) + q.attr[k] * t;
            v.attr[k] = static_cast<float>(std::clamp<double>(value, -FLT_MAX, FLT_MAX));
        }
    }
    return m;
}

int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
    int64_t q = a / b;
    return a % b != 0 && a < 0 ? q - 1 : q;
}

// Pixel arithmetic runs on four 8-bit channels spread into the 16-bit lanes of a 64-bit
// word (r, b, g, a from the bottom), so one multiply serves all four.
constexpr uint64_t kLanes = 0x00ff00ff00ff00ffull;
constexpr uint64_t kAlphaLane = uint64_t{255} << 48;

uint64_t Spread(uint32_t p) {
    return (p | uint64_t{p} << 24) & kLanes;
}

uint32_t Gather(uint64_t q) {
    return static_cast<uint32_t>(q | q >> 24);
}

// a + (b - a) * w / 256 in every lane, rounded; w in 0..256.
uint64_t Lerp(uint64_t a, uint64_t b, uint32_t w) {
    return ((a * (256 - w) + b * w + 0x0080008000800080ull) >> 8) & kLanes;
}

// Each lane's value, at most 255 * 255, divided by 255 and rounded.
uint64_t Div255(uint64_t x) {
    x += 0x0080008000800080ull;
    return ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

uint32_t Mul255(uint32_t a, uint32_t b) {
    uint32_t x = a * b + 128;
    return (x + (x >> 8)) >> 8;
}

// Texel times vertex colour, channel by channel.
uint32_t Modulate(uint32_t texel, uint32_t colour) {
    if (colour == 0xffffffffu) return texel;
    uint32_t out = Mul255(texel >> 24, colour >> 24) << 24;
    if ((colour & 0xffffffu) == 0xffffffu) return out | (texel & 0xffffffu);  // a fade only
    for (int s = 0; s < 24; s += 8) out |= Mul255(texel >> s & 255, colour >> s & 255) << s;
    return out;
}

// Straight alpha over the target; the target's alpha goes to a + d (1 - a).
uint32_t Blend(uint32_t dst, uint32_t src) {
    const uint32_t a = src >> 24;
    if (a == 255) return src;
    const uint64_t s = (Spread(src) & ~kAlphaLane) | kAlphaLane;
    return Gather(Div255(s * a + Spread(dst) * (255 - a)));
}

uint32_t PackColour(const float* rgba) {
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c)
        out |= static_cast<uint32_t>(Clamp01(rgba[c]) * 255 + 0.5f) << (8 * c);
    return out;
}

// A texture coordinate stepped along a span in fixed point: texels times 2^24, plus one
// texel for the border (and half a weight step, to round), so it never goes negative.
constexpr int kFrac = 24;
constexpr double kMaxTexels = double(int64_t{1} << 36);  // keeps the fixed point in range

struct Axis {
    int64_t q, step, max;
};

// Texel centres sit at (i + 0.5) / size, as GL has them.
Axis AxisAlong(double start, double step, int count, int size) {
    auto fixed = [size](double uv) {
        double texels = uv * size + 0.5 + 1.0 / 512;
        return std::clamp(texels, -kMaxTexels, kMaxTexels) * double(int64_t{1} << kFrac);
    };
    const double q0 = fixed(start), q1 = fixed(start + step * (count - 1));
    return {std::llround(q0), count > 1 ? std::llround((q1 - q0) / (count - 1)) : 0,
            (int64_t{size + 1} << kFrac) - 1};
}

struct Taps {
    int a;       // the bordered texel before the point; the one after is a + 1
    uint32_t w;  // weight of a + 1, 0..255
};

// Clamping the position to the border is clamp-to-edge: the border repeats the edge.
Taps TapsAt(int64_t q, const Axis& axis) {
    q = q > 0 ? (q < axis.max ? q : axis.max) : 0;
    return {static_cast<int>(q >> kFrac), static_cast<uint32_t>(q >> (kFrac - 8)) & 255};
}

// Bilinear. False when all four texels are fully transparent (nothing to draw). Forced
// inline: as a call per pixel it cost a third of a frame.
[[gnu::always_inline]] inline bool Sample(const Texels& t, Taps x, Taps y, uint32_t& out) {
    const uint32_t* rowA = t.pixels + static_cast<size_t>(y.a) * t.stride + x.a;
    const uint32_t* rowB = rowA + t.stride;
    const uint32_t p00 = rowA[0], p10 = rowA[1], p01 = rowB[0], p11 = rowB[1];
    if ((p00 | p10 | p01 | p11) >> 24 == 0) return false;
    out =
        Gather(Lerp(Lerp(Spread(p00), Spread(p10), x.w), Lerp(Spread(p01), Spread(p11), x.w), y.w));
    return true;
}

// How a triangle colours its pixels: a texture or none, and its vertex colour, either the
// same at every corner (`flat`) or interpolated.
struct Shading {
    const Texels* tex;
    bool smooth;
    uint32_t flat;
};

// One row's run of covered pixels, from the attributes at its first pixel and their
// change per pixel.
template <bool kTextured, bool kSmooth>
void FillSpan(uint32_t* dst, int count, const double start[kAttrs], const double step[kAttrs],
              const Shading& shading) {
    float colourStart[4], colourStep[4];
    for (int k = 0; k < 4; ++k) {
        colourStart[k] = static_cast<float>(start[k]);
        colourStep[k] = static_cast<float>(step[k]);
    }
    Axis ax{}, ay{};
    if constexpr (kTextured) {
        ax = AxisAlong(start[kU], step[kU], count, shading.tex->width);
        ay = AxisAlong(start[kV], step[kV], count, shading.tex->height);
    }
    for (int i = 0; i < count; ++i, ax.q += ax.step, ay.q += ay.step) {
        uint32_t colour = shading.flat;
        if constexpr (kSmooth) {
            float rgba[4];
            for (int k = 0; k < 4; ++k) rgba[k] = colourStart[k] + colourStep[k] * i;
            colour = PackColour(rgba);
        }
        uint32_t src = colour;
        if constexpr (kTextured) {
            uint32_t texel;
            if (!Sample(*shading.tex, TapsAt(ax.q, ax), TapsAt(ay.q, ay), texel)) continue;
            src = Modulate(texel, colour);
        }
        if (src >> 24 != 0) dst[i] = Blend(dst[i], src);
    }
}

// Edge functions with a top-left fill rule: a pixel whose centre lies exactly on an edge
// belongs to the triangle only if that edge is a top or a left one, so triangles that
// share an edge cover each of its pixels once.
void DrawTriangle(const Vert& a, const Vert& b, const Vert& c, const Texels* tex,
                  const Target& target) {
    const Vert* v[3] = {&a, &b, &c};
    int64_t X[3], Y[3];
    for (int i = 0; i < 3; ++i) {
        X[i] = std::llround(v[i]->x * kSub);
        Y[i] = std::llround(v[i]->y * kSub);
    }
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area == 0) return;
    if (area < 0) {  // the other winding: walk it the same way round
        std::swap(v[1], v[2]);
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
        area = -area;
    }

    // Pixel p may be covered when its centre p * kSub + kHalf lies within the bounds.
    auto [minX, maxX] = std::minmax({X[0], X[1], X[2]});
    auto [minY, maxY] = std::minmax({Y[0], Y[1], Y[2]});
    const int64_t x0 = std::max<int64_t>(0, -FloorDiv(kHalf - minX, kSub));
    const int64_t x1 = std::min<int64_t>(target.width - 1, FloorDiv(maxX - kHalf, kSub));
    const int64_t y0 = std::max<int64_t>(0, -FloorDiv(kHalf - minY, kSub));
    const int64_t y1 = std::min<int64_t>(target.height - 1, FloorDiv(maxY - kHalf, kSub));
    if (x0 > x1 || y0 > y1) return;

    // Edge i runs between the two vertices other than i; its function at a point is
    // `area` times the point's barycentric weight for vertex i.
    int64_t row[3], stepX[3], stepY[3], bias[3];
    const int64_t cx = x0 * kSub + kHalf, cy = y0 * kSub + kHalf;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        const int64_t dx = X[k] - X[j], dy = Y[k] - Y[j];
        row[i] = dx * (cy - Y[j]) - dy * (cx - X[j]);
        stepX[i] = -dy * kSub;
        stepY[i] = dx * kSub;
        bias[i] = dy < 0 || (dy == 0 && dx > 0) ? 0 : -1;
    }
    Shading shading{tex, false, PackColour(v[0]->attr)};
    for (int i = 1; i < 3; ++i)
        shading.smooth |= !std::equal(v[0]->attr, v[0]->attr + 4, v[i]->attr);
    const double invArea = 1.0 / static_cast<double>(area);
    double step[kAttrs];
    for (int k = 0; k < kAttrs; ++k) {
        double s = 0;
        for (int i = 0; i < 3; ++i) s += static_cast<double>(stepX[i]) * v[i]->attr[k];
        step[k] = s * invArea;
    }

    const int64_t last = x1 - x0;
    for (int64_t py = y0; py <= y1; ++py) {
        // The covered run of this row, solved from each edge's inequality.
        int64_t lo = 0, hi = last;
        for (int i = 0; i < 3; ++i) {
            const int64_t w = row[i] + bias[i];
            if (stepX[i] > 0)
                lo = std::max(lo, -FloorDiv(w, stepX[i]));
            else if (stepX[i] < 0)
                hi = std::min(hi, FloorDiv(w, -stepX[i]));
            else if (w < 0)
                hi = -1;
        }
        if (lo <= hi) {
            double start[kAttrs];
            for (int k = 0; k < kAttrs; ++k) {
                double s = 0;
                for (int i = 0; i < 3; ++i)
                    s += static_cast<double>(row[i] + stepX[i] * lo) * v[i]->attr[k];
                start[k] = s * invArea;
            }
            uint32_t* dst = target.pixels + static_cast<size_t>(py) * target.width + x0 + lo;
            const int count = static_cast<int>(hi - lo + 1);
            if (shading.tex && shading.smooth)
                FillSpan<true, true>(dst, count, start, step, shading);
            else if (shading.tex)
                FillSpan<true, false>(dst, count, start, step, shading);
            else if (shading.smooth)
                FillSpan<false, true>(dst, count, start, step, shading);
            else
                FillSpan<false, false>(dst, count, start, step, shading);
        }
        for (int i = 0; i < 3; ++i) row[i] += stepY[i];
    }
}

void DrawBatch(const eng::DrawBatch& batch, const Texels* tex, const Target& target) {
    const size_t count = batch.vertices.size();
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        Vert tri[3];
        bool ok = true;
        for (int k = 0; k < 3 && ok; ++k) {
            const int index = batch.indices[i + k];
            ok = index >= 0 && static_cast<size_t>(index) < count &&
                 Finite(batch.vertices[static_cast<size_t>(index)]);
            if (ok) tri[k] = ToVert(batch.vertices[static_cast<size_t>(index)]);
        }
        if (!ok) continue;
        if (InsideGuard(tri[0]) && InsideGuard(tri[1]) && InsideGuard(tri[2])) {
            DrawTriangle(tri[0], tri[1], tri[2], tex, target);
            continue;
        }
        // Each of the four sides adds at most one corner to the polygon.
        Vert polyA[8], polyB[8];
        int n = ClipToGuard(tri, 3, polyA, true, 1);
        n = ClipToGuard(polyA, n, polyB, true, -1);
        n = ClipToGuard(polyB, n, polyA, false, 1);
        n = ClipToGuard(polyA, n, polyB, false, -1);
        for (int k = 1; k + 1 < n; ++k) DrawTriangle(polyB[0], polyB[k], polyB[k + 1], tex, target);
    }
}

eng::Image32 WithBorder(const eng::Image32& image) {
    const int w = image.width + 2, h = image.height + 2;
    eng::Image32 out{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
    for (int y = 0; y < h; ++y) {
        const uint32_t* from =
            image.pixels.data() +
            static_cast<size_t>(std::clamp(y - 1, 0, image.height - 1)) * image.width;
        uint32_t* to = out.pixels.data() + static_cast<size_t>(y) * w;
        to[0] = from[0];
        std::copy(from, from + image.width, to + 1);
        to[w - 1] = from[image.width - 1];
    }
    return out;
}

}  // namespace

const eng::Image32* SoftwareRasterizer::TextureFor(eng::TextureId id) {
    const eng::Image32* image = eng::Textures::Get(id);
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->pixels.size() < static_cast<size_t>(image->width) * image->height) {
        textures_.erase(id);
        return nullptr;
    }
    const uint32_t version = eng::Textures::Version(id);
    auto [it, added] = textures_.try_emplace(id);
    if (added || it->second.version != version) {
        it->second.image = WithBorder(BleedEdges(*image));
        it->second.version = version;
    }
    return &it->second.image;
}

void SoftwareRasterizer::Draw(const eng::DrawList& list, eng::Image32& target) {
    if (target.width <= 0 || target.height <= 0) {
        target.pixels.clear();
        return;
    }
    target.pixels.assign(static_cast<size_t>(target.width) * target.height, Pack(list.clearColor));
    const Target t{target.pixels.data(), target.width, target.height};
    for (const eng::DrawBatch& batch : list.batches) {
        if (batch.texture == 0) {
            DrawBatch(batch, nullptr, t);
            continue;
        }
        const eng::Image32* image = TextureFor(batch.texture);
        if (!image) continue;  // a picture that is gone draws nothing, not a white box
        const Texels texels{image->pixels.data(), image->width - 2, image->height - 2,
                            image->width};
        DrawBatch(batch, &texels, t);
    }
}

}  // namespace app
