#include "game/common/BackdropCover.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace {
constexpr float kMargin = 1.06f;
}  // namespace

void BackdropCover::LateUpdate() {
    const eng::Camera* camera = eng::Camera::main;
    if (!backdrop || !backdrop->sprite || !camera) return;
    const eng::Vec2 screen{static_cast<float>(eng::Canvas::screenWidth()),
                           static_cast<float>(eng::Canvas::screenHeight())};
    const eng::WorldView view = camera->View(screen);
    const float width = view.width / view.pixelsPerUnit;
    const float height = view.height / view.pixelsPerUnit;
    // A little over, for the camera's shake.
    const float scale = std::max({1.0f, width / backdrop->sprite->worldWidth() * kMargin,
                                  height / backdrop->sprite->worldHeight() * kMargin});
    backdrop->transform()->SetLocalScale({scale, scale, 1});
}
