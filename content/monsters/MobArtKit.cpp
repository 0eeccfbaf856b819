/*
 * Turns shapes given in model units into canvas shapes and paints them. The shape builders put
 * positions through P, which flips y, and multiply lengths by scale_; they draw nothing. Body and
 * Fill expect shapes already converted this way. Eye and Mouth do both steps and read angry_ to
 * choose the expression. Later fills cover earlier ones, so call order is the layering.
 */
#include "content/monsters/MobArtKit.h"

#include <algorithm>
#include <vector>

namespace content::mobart {

using eng::Color;
using eng::Shape;
using eng::Vec2;

// Moves each channel toward 0 by the fraction k and keeps alpha: 0.4 with k 0.5 gives 0.2.
Color Darker(Color c, float k) {
    return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a};
}

Color Lighter(Color c, float k) {
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

// Keeps a reference to the canvas, so the canvas must outlive the kit.
Kit::Kit(eng::PixelCanvas& canvas, float feetX, float feetY, float scale, bool angry)
    : c_(canvas), feetX_(feetX), feetY_(feetY), scale_(scale), angry_(angry) {}

Shape Kit::Circle(float x, float y, float r) const {
    return Shape::Circle(P(x, y), r * scale_);
}

Shape Kit::Ellipse(float x, float y, float rx, float ry, float rotationDeg) const {
    // Model angles turn counter-clockwise (y up); the canvas's turn clockwise.
    return Shape::Ellipse(P(x, y), {rx * scale_, ry * scale_}, -rotationDeg);
}

Shape Kit::Box(float x0, float y0, float x1, float y1, float corner) const {
    // The larger model y is the upper edge on the canvas; min and max let callers give the corners
    // in either order.
    Vec2 a = P(std::min(x0, x1), std::max(y0, y1));
    return Shape::RoundedRect(a, {std::abs(x1 - x0) * scale_, std::abs(y1 - y0) * scale_},
                              corner * scale_);
}

Shape Kit::Poly(std::initializer_list<Vec2> modelPoints) const {
    std::vector<Vec2> pts;
    for (Vec2 m : modelPoints) pts.push_back(P(m.x, m.y));
    return Shape::Polygon(std::move(pts));
}

Shape Kit::Line(float x0, float y0, float x1, float y1, float width) const {
    return Shape::Segment(P(x0, y0), P(x1, y1), width * scale_);
}

Shape Kit::Arc(float x, float y, float r, float startDeg, float endDeg, float width) const {
    // Flipping y negates the angles, and swapping them keeps start below end: 210 to 330 becomes
    // -330 to -210.
    return Shape::Arc(P(x, y), r * scale_, -endDeg, -startDeg, width * scale_);
}

void Kit::Body(const Shape& shape, Color light, Color dark, float rim) {
    const eng::Bounds& b = shape.bounds();
    // The grown shape goes down first, and the gradient fill then covers all but its outer band,
    // which remains as the rim.
    c_.Fill(shape.Expanded(rim * scale_), Darker(dark, 0.55f));
    c_.Fill(shape, eng::Paint::Linear({0, b.y0}, {0, b.y1}, eng::Gradient(light, dark)));
}

void Kit::Fill(const Shape& shape, Color color) {
    c_.Fill(shape, color);
}

void Kit::Fill(const Shape& shape, const eng::Paint& paint) {
    c_.Fill(shape, paint);
}

void Kit::Eye(float x, float y, float r, Color pupil) {
    Color rim = Color::RGB(0x1a1423);
    c_.Fill(Circle(x, y, r + 2.5f), rim);
    c_.Fill(Circle(x, y, r), Color::RGB(0xfbfbf4));
    c_.Fill(Circle(x - r * 0.35f, y - r * 0.05f, r * 0.55f), pupil);
    c_.Fill(Circle(x - r * 0.5f, y + r * 0.25f, r * 0.2f), Color(1, 1, 1, 0.95f));
    if (angry_) {
        // The brow slants down toward the nose (the front, on the left).
        c_.Fill(Line(x - r * 1.1f, y + r * 0.55f, x + r * 1.0f, y + r * 1.25f, r * 0.55f), rim);
    }
}

void Kit::Mouth(float x, float y, float w, bool fangs) {
    Color rim = Color::RGB(0x1a1423);
    if (angry_) {
        c_.Fill(Ellipse(x, y - w * 0.15f, w * 0.5f, w * 0.32f), rim);
        c_.Fill(Ellipse(x, y - w * 0.22f, w * 0.32f, w * 0.16f), Color::RGB(0xc2304a));
    } else {
        c_.Fill(Arc(x, y + w * 0.35f, w * 0.5f, 210, 330, 3.5f), rim);
    }
    // Fangs do not depend on angry_. They come last to lie over the mouth, with tips 0.3w below y.
    if (fangs) {
        Color tooth = Color::RGB(0xfffbe8);
        c_.Fill(Poly({{x - w * 0.3f, y}, {x - w * 0.12f, y}, {x - w * 0.21f, y - w * 0.3f}}),
                tooth);
        c_.Fill(Poly({{x + w * 0.12f, y}, {x + w * 0.3f, y}, {x + w * 0.21f, y - w * 0.3f}}),
                tooth);
    }
}

}  // namespace content::mobart
