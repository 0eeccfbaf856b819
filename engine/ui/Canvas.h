#pragma once
// A UI canvas. The screen overlay has a reference resolution of 1280x720 and scales with
// the screen to match the height, so it is (screen width / scaleFactor) x 720 reference
// pixels, origin top left, y down. A world-space canvas (bars over a monster) lies in the
// world at its Transform instead: its RectTransform's size and pivot are in canvas units,
// which the Transform's scale turns into world units, and Camera::main shows it. Both
// kinds draw with the UI, over the world's sprites.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas : public Component {
  public:
    static constexpr float kReferenceWidth = 1280;
    static constexpr float kReferenceHeight = 720;

    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;  // higher draws later, on top

    // The screen (window or render target) in pixels; set by the frame and the backends.
    static void SetScreenSize(int width, int height);
    static int screenWidth() { return screenWidth_; }
    static int screenHeight() { return screenHeight_; }
    static float scaleFactor() { return static_cast<float>(screenHeight_) / kReferenceHeight; }
    static Vec2 canvasSize() { return {screenWidth_ / scaleFactor(), kReferenceHeight}; }

    static Vec2 ScreenToCanvasPoint(Vec2 screen) { return screen / scaleFactor(); }
    static Vec2 CanvasToScreenPoint(Vec2 canvas) { return canvas * scaleFactor(); }

  private:
    static inline int screenWidth_ = 1280;
    static inline int screenHeight_ = 720;
};

}  // namespace eng
