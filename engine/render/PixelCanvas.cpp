/*
 * Paints anti-aliased shapes into an image of packed 32-bit pixels, computing per pixel from
 * signed distances instead of scan-converting edges. The named fill and stroke calls build a Shape
 * and hand it to Fill; Fill, Glow and Shadow differ in how they turn distance into coverage. Cover
 * walks the pixels near the shape, and Blend composites each covered one over what is there, so
 * call order is layer order. MakePaintedSprite wraps a painting function into a callback that
 * yields a finished image.
 */
#include "engine/render/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
uint32_t Pack(float r, float g, float b, float a) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(Mathf::Clamp01(v) * 255)); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

float SmoothStep01(float t) {
    t = Mathf::Clamp01(t);
    return t * t * (3 - 2 * t);
}

// Area of a pixel inside an edge at signed distance d from its centre (box filter).
float EdgeCoverage(float d) {
    // An edge through the pixel's centre (d = 0) gives 0.5; coverage is full from d = -0.5 inwards
    // and gone at d = 0.5.
    return Mathf::Clamp01(0.5f - d);
}
}  // namespace

PixelCanvas::PixelCanvas(int width, int height, Color background) {
    // Negative sizes become an empty image, on which Cover's clipped loops do nothing.
    image_.width = std::max(width, 0);
    image_.height = std::max(height, 0);
    image_.pixels.assign(static_cast<size_t>(image_.width) * image_.height, 0);
    Clear(background);
}

Color PixelCanvas::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return {0, 0, 0, 0};
    uint32_t p = image_.pixels[static_cast<size_t>(y) * width() + x];
    return {(p & 255) / 255.0f, (p >> 8 & 255) / 255.0f, (p >> 16 & 255) / 255.0f,
            (p >> 24 & 255) / 255.0f};
}

void PixelCanvas::Clear(Color c) {
    std::fill(image_.pixels.begin(), image_.pixels.end(), Pack(c.r, c.g, c.b, c.a));
}

// Source-over with straight alpha. There is no bounds check: x and y must already be clipped, as
// Cover does.
void PixelCanvas::Blend(int x, int y, Color c, float coverage) {
    float sa = c.a * coverage;
    // Also keeps outA above zero for the division below.
    if (sa <= 0) return;
    uint32_t& px = image_.pixels[static_cast<size_t>(y) * width() + x];
    float da = (px >> 24 & 255) / 255.0f;
    float outA = sa + da * (1 - sa);
    // The old colour counts only by its own alpha, so a fully transparent pixel adds no dark tint.
    // Half-opaque white on opaque black: keep 0.5, outA 1, each channel 0.5.
    float keep = da * (1 - sa);
    auto mix = [&](float s, int shift) {
        return (s * sa + ((px >> shift) & 255) / 255.0f * keep) / outA;
    };
    px = Pack(mix(c.r, 0), mix(c.g, 8), mix(c.b, 16), outA);
}

template <class Coverage>
void PixelCanvas::Cover(const Bounds& area, const Paint& paint, Coverage coverage) {
    // One pixel of margin: the anti-aliased rim reaches half a pixel past the edge.
    int x0 = std::max(0, static_cast<int>(std::floor(area.x0)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(area.y0)) - 1);
    int x1 = std::min(width(), static_cast<int>(std::ceil(area.x1)) + 1);
    int y1 = std::min(height(), static_cast<int>(std::ceil(area.y1)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Vec2 centre{x + 0.5f, y + 0.5f};
            float k = coverage(centre);
            if (k > 0) Blend(x, y, paint.At(centre), k);
        }
}

void PixelCanvas::Fill(const Shape& shape, const Paint& paint) {
    Cover(shape.bounds(), paint, [&](Vec2 p) { return EdgeCoverage(shape.DistanceAt(p)); });
}

void PixelCanvas::Glow(const Shape& shape, float radius, const Paint& paint) {
    // Keeps the division by r finite for a zero or negative radius.
    float r = std::max(radius, 1e-3f);
    Cover(shape.bounds().Grown(r), paint, [&](Vec2 p) {
        float d = shape.DistanceAt(p);
        // Quadratic falloff: bright next to the shape, a long faint tail.
        float t = Mathf::Clamp01(1 - d / r);
        // The shape's inside is painted at full strength too; halfway out, t = 0.5 gives 0.25.
        return d <= 0 ? 1.0f : t * t;
    });
}

void PixelCanvas::Shadow(const Shape& shape, Vec2 offset, float blur, Color color) {
    Shape moved = shape.Translated(offset);
    // The blur straddles the edge, half inside and half outside. With blur 4, half is 2: coverage
    // is 1 at d = -2, 0.5 at the edge and 0 at d = 2.
    float half = std::max(blur, 1.0f) * 0.5f;
    Cover(moved.bounds().Grown(half), color,
          [&](Vec2 p) { return SmoothStep01((half - moved.DistanceAt(p)) / (2 * half)); });
}

void PixelCanvas::Stroke(const Shape& shape, float width, const Paint& paint) {
    Fill(shape.Outline(width), paint);
}

void PixelCanvas::FillCircle(Vec2 center, float radius, const Paint& paint) {
    Fill(Shape::Circle(center, radius), paint);
}

void PixelCanvas::FillEllipse(Vec2 center, Vec2 radii, const Paint& paint, float rotationDeg) {
    Fill(Shape::Ellipse(center, radii, rotationDeg), paint);
}

void PixelCanvas::FillRect(Vec2 min, Vec2 size, const Paint& paint) {
    Fill(Shape::Rect(min, size), paint);
}

void PixelCanvas::FillRoundedRect(Vec2 min, Vec2 size, float cornerRadius, const Paint& paint) {
    Fill(Shape::RoundedRect(min, size, cornerRadius), paint);
}

void PixelCanvas::FillPolygon(std::vector<Vec2> points, const Paint& paint) {
    Fill(Shape::Polygon(std::move(points)), paint);
}

void PixelCanvas::StrokeLine(Vec2 a, Vec2 b, float width, const Paint& paint) {
    Fill(Shape::Segment(a, b, width), paint);
}

void PixelCanvas::StrokePolyline(std::vector<Vec2> points, float width, const Paint& paint,
                                 bool closed) {
    Fill(Shape::Polyline(std::move(points), width, closed), paint);
}

void PixelCanvas::StrokeCircle(Vec2 center, float radius, float width, const Paint& paint) {
    Fill(Shape::Ring(center, radius, width), paint);
}

void PixelCanvas::StrokeArc(Vec2 center, float radius, float startDeg, float endDeg, float width,
                            const Paint& paint) {
    Fill(Shape::Arc(center, radius, startDeg, endDeg, width), paint);
}

SpriteRef MakePaintedSprite(int width, int height, std::function<void(PixelCanvas&)> paint,
                            float pixelsPerUnit, Vec2 pivot, std::string name) {
    // The callback owns the painting function, but whatever that function captured by reference
    // must still exist when it runs.
    auto draw = [width, height, paint = std::move(paint)] {
        PixelCanvas canvas(width, height);
        paint(canvas);
        return canvas.Take();
    };
    return MakeLazySprite(width, height, std::move(draw), pixelsPerUnit, pivot, std::move(name));
}

}  // namespace eng
