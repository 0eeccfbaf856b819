#pragma once
// A polygon collider: its points in order around the outline, moved by the offset.
// Fewer than three points (or a shape with no area) touch nothing.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
  public:
    std::vector<Vec2> points;

    ColliderShape LocalShape() const override;
    bool ShapeChanged() const override { return !built_ || points != builtPoints_; }
    void ShapeBuilt() override {
        builtPoints_ = points;
        built_ = true;
    }

  private:
    std::vector<Vec2> builtPoints_;
    bool built_ = false;
};

}  // namespace eng
