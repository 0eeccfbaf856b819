#pragma once
// What a PixelCanvas shape is filled with: one colour, or a linear or radial gradient.
// Positions are canvas pixels (origin top left, y down).
#include "engine/render/Gradient.h"

namespace eng {

class Paint {
  public:
    Paint(Color solid) : gradient_(solid) {}

    // Colour runs from `from` (t = 0) to `to` (t = 1), constant beyond either end.
    static Paint Linear(Vec2 from, Vec2 to, Gradient gradient);
    // Colour runs from the centre (t = 0) out to `radius` (t = 1).
    static Paint Radial(Vec2 center, float radius, Gradient gradient);

    Color At(Vec2 p) const;

  private:
    enum class Kind { Solid, Linear, Radial };
    Paint(Kind kind, Vec2 a, Vec2 b, float radius, Gradient g)
        : kind_(kind), a_(a), b_(b), radius_(radius), gradient_(std::move(g)) {}
    Kind kind_ = Kind::Solid;
    Vec2 a_, b_;
    float radius_ = 1;
    Gradient gradient_;
};

}  // namespace eng
