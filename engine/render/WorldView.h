#pragma once
// How the world maps onto the target for one frame: the camera's view of it, in pixels
// (origin top left, y down), with the camera's orthographic size fitting the height.
#include "engine/core/Math.h"

namespace eng {

struct WorldView {
    Affine worldToCamera;  // the camera's placement (position and rotation), inverted
    float pixelsPerUnit = 72;
    float width = 1280, height = 720;

    Vec2 ToPixels(Vec3 world) const {
        Vec3 c = worldToCamera.Point(world);
        return {width * 0.5f + c.x * pixelsPerUnit, height * 0.5f - c.y * pixelsPerUnit};
    }
    // Whether a box of pixels touches the target.
    bool Overlaps(float x0, float y0, float x1, float y1) const {
        return x1 >= 0 && y1 >= 0 && x0 <= width && y0 <= height;
    }
};

}  // namespace eng
