#pragma once
// Drawing helpers for the monster pictures. A picture is drawn in model space: 100 units to
// a world unit, origin at the centre of the feet (or a weapon's grip), y up, facing left;
// the kit scales it to the picture's resolution.
#include <initializer_list>

#include "engine/render/PixelCanvas.h"

namespace content::mobart {

class Kit {
  public:
    // `scale`: canvas pixels per model unit. `angry` draws the attacking face.
    Kit(eng::PixelCanvas& canvas, float feetX, float feetY, float scale, bool angry = false);

    // Model point to canvas point.
    eng::Vec2 P(float x, float y) const { return {feetX_ + x * scale_, feetY_ - y * scale_}; }

    eng::Shape Circle(float x, float y, float r) const;
    eng::Shape Ellipse(float x, float y, float rx, float ry, float rotationDeg = 0) const;
    eng::Shape Box(float x0, float y0, float x1, float y1, float corner = 0) const;
    eng::Shape Poly(std::initializer_list<eng::Vec2> modelPoints) const;
    eng::Shape Line(float x0, float y0, float x1, float y1, float width) const;
    eng::Shape Arc(float x, float y, float r, float startDeg, float endDeg, float width) const;

    // Fills with a top-lit gradient from `light` to `dark`, inside a dark rim.
    void Body(const eng::Shape& shape, eng::Color light, eng::Color dark, float rim = 5);
    void Fill(const eng::Shape& shape, eng::Color color);
    void Fill(const eng::Shape& shape, const eng::Paint& paint);
    // An eye looking left: white, pupil, glint; angry adds a slanted brow.
    void Eye(float x, float y, float r, eng::Color pupil = eng::Color::RGB(0x1a1423));
    // A mouth: a smile line, or an open mouth with teeth when angry.
    void Mouth(float x, float y, float w, bool fangs = false);

  private:
    eng::PixelCanvas& c_;
    float feetX_, feetY_, scale_;
    bool angry_;
};

eng::Color Darker(eng::Color c, float k);
eng::Color Lighter(eng::Color c, float k);

}  // namespace content::mobart
