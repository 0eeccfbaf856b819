#pragma once
// A UI canvas. The screen overlay has a reference resolution of 1280x720 and scales with
// the screen by the smaller of the two ratios, so the whole reference canvas always fits:
// it is (screen width, screen height) / scaleFactor reference pixels, at least 1280x720,
// longer on the side the screen has to spare, origin top left, y down. Elements anchored
// to the corners and edges keep their sizes and stay apart on any screen. A world-space
// canvas lies in the world at its Transform instead: its RectTransform's size and pivot
// are in canvas units, which the Transform's scale turns into world units, and
// Camera::main shows it. Both kinds draw with the UI, over the world's sprites, unless
// drawWithWorld puts them in among the sprites.
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas final : public Component {
  public:
    static constexpr float kReferenceWidth = 1280;
    static constexpr float kReferenceHeight = 720;

    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;  // higher draws later, on top
    // Drawn in among the world's sprites, after those of sortingOrder or lower, instead of
    // over the world: bars over monsters that must stay under the character.
    bool drawWithWorld = false;

    // The screen (window or render target) in pixels; set by the frame and the backends.
    static void SetScreenSize(int width, int height);
    static int screenWidth() { return screenWidth_; }
    static int screenHeight() { return screenHeight_; }
    static float scaleFactor() { return ScaleFactorFor(screenWidth_, screenHeight_); }
    static float ScaleFactorFor(float width, float height) {
        return std::min(width / kReferenceWidth, height / kReferenceHeight);
    }
    static Vec2 canvasSize() {
        return Vec2{float(screenWidth_), float(screenHeight_)} / scaleFactor();
    }

    static Vec2 ScreenToCanvasPoint(Vec2 screen) { return screen / scaleFactor(); }
    static Vec2 CanvasToScreenPoint(Vec2 canvas) { return canvas * scaleFactor(); }

  private:
    static inline int screenWidth_ = 1280;
    static inline int screenHeight_ = 720;
};

}  // namespace eng
