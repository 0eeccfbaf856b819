/*
 * Answers where an element is on the canvas, and moves it there. The queries ask PlacementOf for a
 * fresh placement, which walks up the parents, so they follow any change to anchors, scale or
 * parents at once but cost that walk each time. Local space has its origin at the pivot with y up,
 * and the placement's matrix takes it to canvas points with y down.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILayout.h"

namespace eng {

Rect RectTransform::rect() const {
    return PlacementOf(*gameObject()).rect;
}

// Maps all four corners, since a turn or the y flip can make any of them the smallest. Unscaled, a
// local rect {-50, -20, 100, 40} with its pivot at canvas (200, 100) gives {150, 80, 100, 40}.
Rect RectTransform::CanvasRect() const {
    UIPlacement p = PlacementOf(*gameObject());
    const Rect& r = p.rect;
    Vec2 c[4] = {p.toCanvas.Point(r.min()), p.toCanvas.Point({r.xMax(), r.y}),
                 p.toCanvas.Point(r.max()), p.toCanvas.Point({r.x, r.yMax()})};
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& v : c) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::CanvasCenter() const {
    UIPlacement p = PlacementOf(*gameObject());
    return p.toCanvas.Point(p.rect.center());
}

// The pivot is the local origin, so the matrix's translation is its place.
Vec2 RectTransform::CanvasPosition() const {
    return PlacementOf(*gameObject()).toCanvas.t;
}

// Tests in local space, so a turned element is hit by its own shape and not by its bounding box.
// One scaled to zero contains nothing.
bool RectTransform::Contains(Vec2 canvasPoint) const {
    UIPlacement p = PlacementOf(*gameObject());
    return p.toCanvas.Invertible() && p.rect.Contains(p.toCanvas.Inverse().Point(canvasPoint));
}

Vec2 RectTransform::CanvasToLocalPoint(Vec2 canvasPoint) const {
    UIPlacement p = PlacementOf(*gameObject());
    return p.toCanvas.Invertible() ? p.toCanvas.Inverse().Point(canvasPoint) : Vec2{};
}

float RectTransform::pointsPerUnit() const {
    for (const Transform* t = transform(); t; t = t->parent()) {
        const GameObject& go = *t->gameObject();
        if (const Canvas* canvas = go.GetComponent<Canvas>()) return canvas->pointsPerUnit();
        const RectTransform* rt = go.GetComponent<RectTransform>();
        // Stops at the nearest element that sets leastRoom, even if its parent had room enough.
        if (rt && (rt->leastRoom.x > 0 || rt->leastRoom.y > 0)) {
            const float scale = t->localScale().x;
            // The x column also holds the element's own scale, which does not belong to its layout
            // units: shrunk to 0.5 and scaled by 2 under a plain canvas, the column is 1 long and
            // the result 0.5.
            return PlacementOf(go).toCanvas.cx.magnitude() / (scale != 0 ? std::fabs(scale) : 1);
        }
    }
    return 1;
}

void RectTransform::SetCanvasPosition(Vec2 canvasPoint) {
    // The pivot moves by the canvas offset taken back into the parent's space.
    UIPlacement p = PlacementOf(*gameObject());
    const Transform* parent = transform()->parent();
    Matrix2D up = parent ? PlacementOf(*parent->gameObject()).toCanvas : CanvasPlacement().toCanvas;
    if (!up.Invertible()) return;
    // An offset goes through Direction, not Point, so the parent's translation stays out of it.
    // Under an unscaled parent, moving from (100, 100) to (130, 80) adds (30, 20), because y
    // flips.
    anchoredPosition += up.Inverse().Direction(canvasPoint - p.toCanvas.t);
}

Vec2 RectTransform::WorldToCanvasPoint(Vec3 world) {
    if (!Camera::main) return {};
    Vec2 screen{static_cast<float>(Canvas::screenWidth()),
                static_cast<float>(Canvas::screenHeight())};
    // The camera works in window pixels, so its result still has to be turned into canvas points.
    return Canvas::ScreenToCanvasPoint(Camera::main->WorldToScreenPoint(world, screen));
}

Vec3 RectTransform::CanvasToWorldPoint(Vec2 canvasPoint) {
    if (!Camera::main) return {};
    Vec2 screen{static_cast<float>(Canvas::screenWidth()),
                static_cast<float>(Canvas::screenHeight())};
    return Camera::main->ScreenToWorldPoint(Canvas::CanvasToScreenPoint(canvasPoint), screen);
}

}  // namespace eng
