#pragma once
// A UI picture: a sprite (or, without one, a plain rectangle) tinted by its colour, shown
// whole or in part by a fill.
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

namespace eng {

class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };

    SpriteRef sprite;
    bool preserveAspect = false;  // fit the sprite's proportions inside the rectangle
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  // see FillGeometry
    bool fillClockwise = true;
    float fillAmount = 1;

    void Draw(const UIDrawContext& ctx) const override;

  private:
    Rect DrawnRect(const Rect& rect) const;
};

}  // namespace eng
