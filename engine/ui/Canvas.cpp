/*
 * Fits the landscape and upright layouts to the part of the screen that the safe-area insets
 * leave, and keeps the stored sizes and insets in ranges where the scale stays above zero.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/ProgramState.h"

namespace eng {

namespace {
ResetHook hook([] {
    Canvas::SetScreenSize(1280, 720);
    Canvas::SetSafeArea({});
});

float Share(float inset) {
    // NaN and infinity count as no inset. Two opposite insets of at most 0.25 leave at least half
    // the screen.
    return std::isfinite(inset) ? std::clamp(inset, 0.0f, Canvas::kMostInset) : 0;
}
}  // namespace

bool Canvas::ScreenIsUpright() {
    return screenWidth_ * (1 - safe_.left - safe_.right) <
           screenHeight_ * (1 - safe_.top - safe_.bottom);
}

float Canvas::UprightScaleFactorFor(float width, float height) {
    return std::min(width * (1 - safe_.left - safe_.right) / kUprightReferenceWidth,
                    height * (1 - safe_.top - safe_.bottom) / kUprightReferenceHeight);
}

float Canvas::layoutScale() const {
    if (!laysOutUpright()) return scaleFactor();
    return UprightScaleFactorFor(float(screenWidth_), float(screenHeight_));
}

float Canvas::pointsPerUnit() const {
    // On a 720x1280 screen without insets, layoutScale() is 1 and scaleFactor() 0.5625: about 1.78
    // points per unit.
    return laysOutUpright() ? layoutScale() / scaleFactor() : 1;
}

void Canvas::SetSafeArea(Insets shares) {
    safe_ = {Share(shares.left), Share(shares.top), Share(shares.right), Share(shares.bottom)};
}

void Canvas::SetScreenSize(int width, int height) {
    // A minimised window reports zero; keep the layout finite.
    screenWidth_ = width > 0 ? width : 1;
    screenHeight_ = height > 0 ? height : 1;
}

}  // namespace eng
