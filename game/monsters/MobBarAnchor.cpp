#include "game/monsters/MobBarAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void MobBarAnchor::LateUpdate() {
    if (!bars || !eng::Camera::main) return;
    eng::Transform* owner = transform()->parent();
    eng::Vec3 head = (owner ? owner : transform())->position() + eng::Vec3(0, height, 0);
    // The bars sit right under the canvas, anchored at its centre (y up from there).
    eng::Vec2 at = eng::RectTransform::WorldToCanvasPoint(head);
    eng::Vec2 half = eng::Canvas::canvasSize() * 0.5f;
    bars->anchoredPosition = {at.x - half.x, half.y - at.y};
}
