#pragma once
// An orthographic camera looking down the z axis at the x-y plane. Its orthographic size
// (half the view height in world units) fits the target's height; the width follows the
// target's aspect. With a fitAspect, the frame of that aspect around the orthographic size
// fits inside the target instead: a target narrower than it sees the whole frame with room
// above and below (letterboxed), never less of the world at the sides. Screen points are
// pixels of a viewport, origin top left, y down.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/WorldView.h"

namespace eng {

class Camera : public Component {
  public:
    float orthographicSize = 5;
    float fitAspect = 0;  // width over height; 0 to fit the height alone
    Color backgroundColor = Color::RGB(0x1b1f2a);

    // The first enabled camera; null when there is none.
    static inline Camera* main = nullptr;

    WorldView View(Vec2 viewportPixels) const;
    Vec2 WorldToScreenPoint(Vec3 world, Vec2 viewportPixels) const;
    // The world point on the z = 0 plane under a screen point.
    Vec3 ScreenToWorldPoint(Vec2 screen, Vec2 viewportPixels) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    Affine CameraToWorld() const;
    // The inverse of the camera's placement, good while its hierarchy version is what it
    // was then: many points are turned into screen points between two moves.
    Affine WorldToCamera() const;
    mutable Affine worldToCamera_;
    mutable uint64_t worldToCameraVersion_ = UINT64_MAX;
};

}  // namespace eng
