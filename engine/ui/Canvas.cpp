#include "engine/ui/Canvas.h"

#include "engine/core/ProgramState.h"

namespace eng {

namespace {
ResetHook hook([] { Canvas::SetScreenSize(1280, 720); });
}  // namespace

void Canvas::SetScreenSize(int width, int height) {
    // A minimised window reports zero; keep the layout finite.
    screenWidth_ = width > 0 ? width : 1;
    screenHeight_ = height > 0 ? height : 1;
}

}  // namespace eng
