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
//
// Canvas points are the units of that landscape reference: touches, CanvasRect and every
// other position on the screen are given in them, whatever the canvas. On an upright
// screen (its safe area taller than wide) a screen overlay that `followsUpright` lays out
// on the upright reference, 720x1280, fitted the same way: its HUD and panels are then as
// large on the screen as they are on a phone held sideways, instead of shrinking to fit
// 1280 across. One of its units is then pointsPerUnit() canvas points; its elements'
// placements map their own units to canvas points, so hit tests and CanvasRect need no
// care, but a distance measured in canvas points against an element's size (a stick's
// radius) is divided by pointsPerUnit() first. A panel whose layout needs more room than
// the upright reference has stays whole with RectTransform::leastRoom.
//
// A phone's notch, rounded corners and system bars take parts of the screen's edges: the
// safe area is what is left. The screen overlay lays out in it (its root rect is the safe
// area, and the reference canvas is scaled to fit there), so every element keeps clear of
// the insets; the world, and canvas points (origin at the screen's top left), still span
// the whole screen.
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace eng {

struct ScreenInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Canvas final : public Component {
  public:
    static constexpr float kReferenceWidth = 1280;
    static constexpr float kReferenceHeight = 720;
    static constexpr float kUprightReferenceWidth = kReferenceHeight;
    static constexpr float kUprightReferenceHeight = kReferenceWidth;

    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;  // higher draws later, on top
    // Drawn in among the world's sprites, after those of sortingOrder or lower, instead of
    // over the world: bars over monsters that must stay under the character.
    bool drawWithWorld = false;
    // A screen overlay that lays out on the upright reference when the screen is upright.
    bool followsUpright = false;

    // The screen (window or render target) in pixels; set by the frame and the backends.
    static void SetScreenSize(int width, int height);
    static int screenWidth() { return screenWidth_; }
    static int screenHeight() { return screenHeight_; }
    static float scaleFactor() { return ScaleFactorFor(screenWidth_, screenHeight_); }
    static float ScaleFactorFor(float width, float height) {
        return std::min(width * (1 - safe_.left - safe_.right) / kReferenceWidth,
                        height * (1 - safe_.top - safe_.bottom) / kReferenceHeight);
    }

    // The safe area is taller than wide.
    static bool ScreenIsUpright();
    // Screen pixels per reference pixel of the upright reference on a (width, height) screen.
    static float UprightScaleFactorFor(float width, float height);
    // This canvas lays out on the upright reference now.
    bool laysOutUpright() const {
        return followsUpright && renderMode == RenderMode::ScreenSpaceOverlay && ScreenIsUpright();
    }
    // Screen pixels per unit of this canvas, and canvas points per unit (1 on the landscape
    // reference).
    float layoutScale() const;
    float pointsPerUnit() const;

    // Each edge's inset as a share of the screen's width (left, right) or height (top,
    // bottom); each is kept within 0..kMostInset. All zero: the whole screen is safe.
    using Insets = ScreenInsets;
    static constexpr float kMostInset = 0.25f;
    static void SetSafeArea(Insets shares);
    static Insets safeArea() { return safe_; }
    // The safe area in canvas pixels (origin at the screen's top left, y down).
    static Rect SafeRect() {
        Vec2 size = canvasSize();
        return {size.x * safe_.left, size.y * safe_.top, size.x * (1 - safe_.left - safe_.right),
                size.y * (1 - safe_.top - safe_.bottom)};
    }
    static Vec2 canvasSize() {
        return Vec2{float(screenWidth_), float(screenHeight_)} / scaleFactor();
    }

    static Vec2 ScreenToCanvasPoint(Vec2 screen) { return screen / scaleFactor(); }
    static Vec2 CanvasToScreenPoint(Vec2 canvas) { return canvas * scaleFactor(); }

  private:
    static inline int screenWidth_ = 1280;
    static inline int screenHeight_ = 720;
    static inline Insets safe_;
};

}  // namespace eng
