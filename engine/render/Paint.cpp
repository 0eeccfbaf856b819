/*
 * Maps a canvas position to a gradient parameter t and lets the gradient pick the colour.
 */
#include "engine/render/Paint.h"

namespace eng {

Paint Paint::Linear(Vec2 from, Vec2 to, Gradient gradient) {
    return {Kind::Linear, from, to, 0, std::move(gradient)};
}

Paint Paint::Radial(Vec2 center, float radius, Gradient gradient) {
    return {Kind::Radial, center, {}, radius, std::move(gradient)};
}

Color Paint::At(Vec2 p) const {
    switch (kind_) {
        case Kind::Solid:
            return gradient_.Evaluate(0);
        case Kind::Linear: {
            Vec2 d = b_ - a_;
            float len2 = d.sqrMagnitude();
            // Projects p onto the axis: from (0, 0) to (10, 0), p = (5, 7) gives 50 / 100 = 0.5.
            // Ends that coincide give t = 0 instead of dividing by zero.
            float t = len2 > 0 ? Vec2::Dot(p - a_, d) / len2 : 0;
            return gradient_.Evaluate(t);
        }
        case Kind::Radial:
            return gradient_.Evaluate(radius_ > 0 ? Vec2::Distance(p, a_) / radius_ : 0);
    }
    return gradient_.Evaluate(0);
}

}  // namespace eng
