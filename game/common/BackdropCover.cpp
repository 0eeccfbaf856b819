#include "game/common/BackdropCover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace {
constexpr float kShake = 0.5f;  // world units the camera's shake may add on each side
}  // namespace

void BackdropCover::LateUpdate() {
    const eng::Camera* camera = eng::Camera::main;
    if (!backdrop || !backdrop->sprite || !camera) return;
    const eng::Vec2 screen{static_cast<float>(eng::Canvas::screenWidth()),
                           static_cast<float>(eng::Canvas::screenHeight())};
    const eng::WorldView view = camera->View(screen);
    // The camera follows the character up and down: the view's far edge from the
    // backdrop's centre, on each axis, is what the backdrop must reach.
    const eng::Vec3 off = camera->transform()->position() - backdrop->transform()->position();
    const float halfWidth = view.width / view.pixelsPerUnit / 2 + std::fabs(off.x) + kShake;
    const float halfHeight = view.height / view.pixelsPerUnit / 2 + std::fabs(off.y) + kShake;
    const float scale = std::max({1.0f, 2 * halfWidth / backdrop->sprite->worldWidth(),
                                  2 * halfHeight / backdrop->sprite->worldHeight()});
    backdrop->transform()->SetLocalScale({scale, scale, 1});
}
