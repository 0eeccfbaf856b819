#include "app/platform/SoftwareQuadClip.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace app {

namespace {

bool SameColour(const eng::Vertex& a, const eng::Vertex& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The four vertices of DrawList::Quad (top left, top right, bottom right, bottom left),
// upright, of one colour and not mirrored: what SDL turns into a copy.
bool IsUprightQuad(const eng::Vertex* q) {
    return q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[3].x && q[1].x == q[2].x &&
           q[0].v == q[1].v && q[2].v == q[3].v && q[0].u == q[3].u && q[1].u == q[2].u &&
           q[0].x < q[1].x && q[0].y < q[3].y && q[0].u < q[1].u && q[0].v < q[3].v &&
           SameColour(q[0], q[1]) && SameColour(q[0], q[2]) && SameColour(q[0], q[3]);
}

bool QuadIndices(const eng::DrawBatch& batch) {
    if (batch.vertices.size() % 4 != 0 || batch.indices.size() != batch.vertices.size() / 4 * 6)
        return false;
    for (size_t q = 0; q < batch.vertices.size() / 4; ++q) {
        const int base = static_cast<int>(q * 4);
        const int pattern[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        if (std::memcmp(pattern, batch.indices.data() + q * 6, sizeof pattern) != 0) return false;
    }
    return true;
}

// A stretch of one axis: screen pixels [from, to] showing texture coordinates [uFrom, uTo].
struct Span {
    float from, to, uFrom, uTo;
};

// One axis of a quad cut where it crosses [0, limit]: at most a strip of one texel, the
// part within, and another strip. A cut coordinate sits a quarter texel past the texel's
// edge, so that SDL, which truncates, lands on that texel. Nothing cut: the span itself.
std::vector<Span> CutAxis(Span s, float limit, int size) {
    const float texels = static_cast<float>(size);
    const float pixelsPerTexel = (s.to - s.from) / ((s.uTo - s.uFrom) * texels);
    const float first = s.uFrom * texels, last = s.uTo * texels;
    const float in = s.from < 0 ? std::ceil(first - s.from / pixelsPerTexel) : first;
    const float out = s.to > limit ? std::floor(last - (s.to - limit) / pixelsPerTexel) : last;
    if (in == first && out == last) return {s};
    if (in + 2 > out || in - 1 < first || out + 1 > last) return {s};
    // The pieces meet on whole pixels: SDL truncates each piece's place and size on its
    // own, which would leave a line of nothing between two that meet within a pixel.
    auto at = [&](float t) { return s.from + (t - first) * pixelsPerTexel; };
    auto u = [&](float t) { return (t + 0.25f) / texels; };
    std::vector<Span> spans;
    const float middleFrom = in == first ? s.from : std::round(at(in));
    const float middleTo = out == last ? s.to : std::round(at(out));
    if (in != first) spans.push_back({at(in - 1), middleFrom, u(in - 1), u(in)});
    spans.push_back(
        {middleFrom, middleTo, in == first ? s.uFrom : u(in), out == last ? s.uTo : u(out)});
    if (out != last) spans.push_back({middleTo, at(out + 1), u(out), u(out + 1)});
    return spans;
}

}  // namespace

bool CutQuadsAtTheScreenEdge(const eng::DrawBatch& batch, int textureWidth, int textureHeight,
                             int screenWidth, int screenHeight, eng::DrawBatch& out) {
    if (textureWidth <= 0 || textureHeight <= 0 || !QuadIndices(batch)) return false;
    bool any = false;
    for (size_t q = 0; q < batch.vertices.size() && !any; q += 4) {
        const eng::Vertex* v = batch.vertices.data() + q;
        any = IsUprightQuad(v) &&
              (v[0].x < 0 || v[0].y < 0 || v[1].x > screenWidth || v[3].y > screenHeight);
    }
    if (!any) return false;
    out.texture = batch.texture;
    out.vertices.clear();
    out.indices.clear();
    for (size_t q = 0; q < batch.vertices.size(); q += 4) {
        const eng::Vertex* v = batch.vertices.data() + q;
        std::vector<Span> xs{{v[0].x, v[1].x, v[0].u, v[1].u}};
        std::vector<Span> ys{{v[0].y, v[3].y, v[0].v, v[3].v}};
        if (IsUprightQuad(v)) {
            xs = CutAxis(xs[0], static_cast<float>(screenWidth), textureWidth);
            ys = CutAxis(ys[0], static_cast<float>(screenHeight), textureHeight);
        }
        if (xs.size() == 1 && ys.size() == 1) {
            const int base = static_cast<int>(out.vertices.size());
            out.vertices.insert(out.vertices.end(), v, v + 4);
            for (int i : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + i);
            continue;
        }
        for (const Span& y : ys)
            for (const Span& x : xs) {
                const int base = static_cast<int>(out.vertices.size());
                eng::Vertex corner = v[0];
                for (int k = 0; k < 4; ++k) {
                    const bool right = k == 1 || k == 2, bottom = k >= 2;
                    corner.x = right ? x.to : x.from;
                    corner.u = right ? x.uTo : x.uFrom;
                    corner.y = bottom ? y.to : y.from;
                    corner.v = bottom ? y.uTo : y.uFrom;
                    out.vertices.push_back(corner);
                }
                for (int i : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + i);
            }
    }
    return true;
}

}  // namespace app
