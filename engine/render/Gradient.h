#pragma once
// Colours along 0..1: what gradient paints and particle colour-over-lifetime evaluate.
// Channels (alpha too) are interpolated straight, so fade a colour out by keeping its
// RGB and lowering only its alpha.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct GradientStop {
    float t = 0;
    Color color;
};

class Gradient {
  public:
    Gradient() : Gradient(Color{1, 1, 1, 1}) {}
    Gradient(Color only) : stops_{{0, only}} {}
    Gradient(Color from, Color to) : stops_{{0, from}, {1, to}} {}
    // Stops in any order; t outside the first and last stop takes their colour.
    explicit Gradient(std::vector<GradientStop> stops);

    Color Evaluate(float t) const;

  private:
    std::vector<GradientStop> stops_;
};

}  // namespace eng
