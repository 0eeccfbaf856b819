#pragma once
// A circle collider, centred on the offset. Its radius grows with the larger of the
// world scale's x and y.
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

    ColliderShape LocalShape() const override;
    bool ShapeChanged() const override { return radius != builtRadius_; }
    void ShapeBuilt() override { builtRadius_ = radius; }

  private:
    float builtRadius_ = -1;
};

}  // namespace eng
