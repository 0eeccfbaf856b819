#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/ProgramState.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {
std::vector<Camera*> enabledCameras;  // in the order they were enabled
ResetHook hook([] {
    Camera::main = nullptr;
    enabledCameras.clear();
});
}  // namespace

Affine Camera::CameraToWorld() const {
    // Scale is no part of a camera's view: only where it is and how it is turned.
    return Affine::TRS(transform()->position(), transform()->rotation(), Vec3::one());
}

Affine Camera::WorldToCamera() const {
    uint64_t version = transform()->hierarchyVersion();
    if (version != worldToCameraVersion_) {
        worldToCamera_ = CameraToWorld().Inverse();
        worldToCameraVersion_ = version;
    }
    return worldToCamera_;
}

WorldView Camera::View(Vec2 viewportPixels) const {
    WorldView view;
    view.worldToCamera = WorldToCamera();
    view.width = viewportPixels.x;
    view.height = viewportPixels.y;
    float height = 2 * std::max(orthographicSize, 1e-4f);
    view.pixelsPerUnit = viewportPixels.y / height;
    if (fitAspect > 0)
        view.pixelsPerUnit = std::min(view.pixelsPerUnit, viewportPixels.x / (height * fitAspect));
    return view;
}

Vec2 Camera::WorldToScreenPoint(Vec3 world, Vec2 viewportPixels) const {
    return View(viewportPixels).ToPixels(world);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen, Vec2 viewportPixels) const {
    WorldView view = View(viewportPixels);
    Vec3 local{(screen.x - view.width * 0.5f) / view.pixelsPerUnit,
               (view.height * 0.5f - screen.y) / view.pixelsPerUnit, 0};
    Affine toWorld = CameraToWorld();
    Vec3 near = toWorld.Point(local);
    Vec3 forward = toWorld.Direction({0, 0, 1});
    // Along the view direction to the z = 0 plane (a camera turned edge-on keeps its own z).
    if (std::fabs(forward.z) > 1e-6f) near += forward * (-near.z / forward.z);
    return near;
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
    if (!main) main = this;
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
    if (main == this) main = enabledCameras.empty() ? nullptr : enabledCameras.front();
}

}  // namespace eng
