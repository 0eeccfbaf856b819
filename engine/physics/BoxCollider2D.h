#pragma once
// A rectangle collider, centred on the offset.
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};

    ColliderShape LocalShape() const override;
    bool ShapeChanged() const override { return size != builtSize_; }
    void ShapeBuilt() override { builtSize_ = size; }

  private:
    Vec2 builtSize_{-1, -1};
};

}  // namespace eng
