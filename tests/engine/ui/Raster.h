/*
 * Turns a DrawList into an array of colours on the CPU, so that tests can look at single pixels.
 * Rasterize walks the batches and their triangles in list order, so later ones land on top of
 * earlier ones. For each covered pixel it interpolates the vertex data, multiplies the colour by
 * what Sample reads from the batch's texture, and blends the product over what is there. Sample in
 * turn mixes four neighbouring values from Texel.
 */
#pragma once
// A small software rasteriser for draw lists: what a backend would show, to check pixels.
// Pixel (x, y) samples near its centre; textures are sampled bilinearly; src-over blending.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace testing_support {

struct Pixels {
    int width = 0, height = 0;
    std::vector<eng::Color> px;
    // Rows are stored from the top down. There is no range check, so x and y must lie within the
    // image.
    eng::Color At(int x, int y) const { return px[static_cast<size_t>(y) * width + x]; }
};

// Coordinates past the border are clamped to the edge texel, so filtering there doesn't wrap
// round. Red sits in the lowest byte and alpha in the highest: 0xFF0000FF is opaque red.
inline eng::Color Texel(const eng::Image32& img, int x, int y) {
    x = std::clamp(x, 0, img.width - 1);
    y = std::clamp(y, 0, img.height - 1);
    uint32_t p = img.pixels[static_cast<size_t>(y) * img.width + x];
    return {(p & 255) / 255.0f, ((p >> 8) & 255) / 255.0f, ((p >> 16) & 255) / 255.0f,
            (p >> 24) / 255.0f};
}

inline eng::Color Sample(const eng::Image32* img, float u, float v) {
    // An untextured batch samples as white, which leaves the vertex colour unchanged.
    if (!img) return {1, 1, 1, 1};
    // Texel centres lie at half coordinates, hence the shift. In an image 2 wide, u = 0.25 gives x
    // = 0, purely the first texel, and u = 0.5 gives x = 0.5, an even mix of both.
    float x = u * img->width - 0.5f, y = v * img->height - 0.5f;
    // floor, not a plain cast, because x can be negative: -0.5 has to become -1 with a fraction of
    // 0.5, while a cast would give 0.
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - x0, fy = y - y0;
    eng::Color top = eng::Color::Lerp(Texel(*img, x0, y0), Texel(*img, x0 + 1, y0), fx);
    eng::Color bottom = eng::Color::Lerp(Texel(*img, x0, y0 + 1), Texel(*img, x0 + 1, y0 + 1), fx);
    return eng::Color::Lerp(top, bottom, fy);
}

inline Pixels Rasterize(const eng::DrawList& list) {
    Pixels out{
        list.width, list.height,
        std::vector<eng::Color>(static_cast<size_t>(list.width) * list.height, list.clearColor)};
    for (const eng::DrawBatch& b : list.batches) {
        const eng::Image32* img = b.texture ? eng::Textures::Get(b.texture) : nullptr;
        for (size_t i = 0; i + 2 < b.indices.size(); i += 3) {
            const eng::Vertex* v[3] = {&b.vertices[b.indices[i]], &b.vertices[b.indices[i + 1]],
                                       &b.vertices[b.indices[i + 2]]};
            // Twice the signed area. The sign depends on the winding, and dividing the weights by
            // it below makes both windings work; a triangle with almost no area is skipped, as it
            // would divide by nearly zero.
            float area = (v[1]->x - v[0]->x) * (v[2]->y - v[0]->y) -
                         (v[1]->y - v[0]->y) * (v[2]->x - v[0]->x);
            if (std::fabs(area) < 1e-9f) continue;
            int x0 =
                std::max(0, static_cast<int>(std::floor(std::min({v[0]->x, v[1]->x, v[2]->x}))));
            int x1 = std::min(list.width - 1,
                              static_cast<int>(std::ceil(std::max({v[0]->x, v[1]->x, v[2]->x}))));
            int y0 =
                std::max(0, static_cast<int>(std::floor(std::min({v[0]->y, v[1]->y, v[2]->y}))));
            int y1 = std::min(list.height - 1,
                              static_cast<int>(std::ceil(std::max({v[0]->y, v[1]->y, v[2]->y}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    // Just off the centre, so that a pixel on an edge shared by two
                    // triangles is drawn by one of them only.
                    float px = x + 0.5f + 1.3e-4f, py = y + 0.5f + 0.7e-4f, w[3];
                    for (int k = 0; k < 3; ++k) {
                        const eng::Vertex* a = v[(k + 1) % 3];
                        const eng::Vertex* c = v[(k + 2) % 3];
                        // The weight of corner k comes from the edge opposite to it: 1 at the
                        // corner, 0 on the edge, negative beyond it. The three add up to 1, so a
                        // pixel is inside when none is negative.
                        w[k] = ((c->x - a->x) * (py - a->y) - (c->y - a->y) * (px - a->x)) / area;
                    }
                    if (w[0] < 0 || w[1] < 0 || w[2] < 0) continue;
                    auto lerp = [&](auto get) {
                        return w[0] * get(v[0]) + w[1] * get(v[1]) + w[2] * get(v[2]);
                    };
                    float u = lerp([](const eng::Vertex* p) { return p->u; });
                    float tv = lerp([](const eng::Vertex* p) { return p->v; });
                    eng::Color vc{lerp([](const eng::Vertex* p) { return p->r / 255.0f; }),
                                  lerp([](const eng::Vertex* p) { return p->g / 255.0f; }),
                                  lerp([](const eng::Vertex* p) { return p->b / 255.0f; }),
                                  lerp([](const eng::Vertex* p) { return p->a / 255.0f; })};
                    eng::Color src = vc * Sample(img, u, tv);
                    eng::Color& dst = out.px[static_cast<size_t>(y) * out.width + x];
                    // Colours are not premultiplied, so the source is scaled by its alpha here:
                    // red at alpha 0.5 over blue gives (0.5, 0, 0.5). The result is stored as
                    // opaque.
                    dst = {src.r * src.a + dst.r * (1 - src.a), src.g * src.a + dst.g * (1 - src.a),
                           src.b * src.a + dst.b * (1 - src.a), 1};
                }
        }
    }
    return out;
}

}  // namespace testing_support
