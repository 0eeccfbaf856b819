#include "engine/ui/UILayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// The screen overlay's root: `size` of its own units, each `unit` canvas points across.
UIPlacement OverlayRoot(Vec2 size, float unit) {
    // Local origin at the canvas centre (its pivot), y up.
    UIPlacement root{{{unit, 0}, {0, -unit}, size * (unit * 0.5f)},
                     {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y},
                     std::nullopt};
    const Canvas::Insets in = Canvas::safeArea();
    if (in.left + in.top + in.right + in.bottom > 0) {
        const Rect safe{size.x * in.left, size.y * in.top, size.x * (1 - in.left - in.right),
                        size.y * (1 - in.top - in.bottom)};
        root.safe =
            Rect{safe.x - size.x * 0.5f, size.y * 0.5f - safe.yMax(), safe.width, safe.height};
    }
    return root;
}

}  // namespace

UIPlacement CanvasPlacement() {
    return OverlayRoot(Canvas::canvasSize(), 1);
}

UIPlacement CanvasPlacement(const Canvas& canvas) {
    if (canvas.laysOutUpright()) {
        const float unit = canvas.pointsPerUnit();
        UIPlacement root = OverlayRoot(Canvas::canvasSize() / unit, unit);
        root.upright = true;
        return root;
    }
    if (canvas.renderMode == Canvas::RenderMode::ScreenSpaceOverlay) return CanvasPlacement();
    const RectTransform* rt = canvas.GetComponent<RectTransform>();
    Vec2 size = rt ? rt->sizeDelta : Vec2{100, 100}, pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    Rect rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    if (!Camera::main) return {{{0, 0}, {0, 0}, {}}, rect, std::nullopt};
    // The camera's view is affine, so the whole map is: the canvas's x and y columns seen
    // through the view, and its origin's place on the screen.
    Affine world = canvas.transform()->localToWorld();
    WorldView view = Camera::main->View(
        {static_cast<float>(Canvas::screenWidth()), static_cast<float>(Canvas::screenHeight())});
    float unit = view.pixelsPerUnit / Canvas::scaleFactor();
    auto column = [&](Vec3 d) {
        Vec3 c = view.worldToCamera.Direction(d);
        return Vec2{c.x, -c.y} * unit;
    };
    return {
        {column(world.cx), column(world.cy), Canvas::ScreenToCanvasPoint(view.ToPixels(world.t))},
        rect,
        std::nullopt};
}

UIPlacement ChildPlacement(const UIPlacement& parent, const GameObject& child) {
    if (const Canvas* canvas = child.GetComponent<Canvas>()) return CanvasPlacement(*canvas);
    return LayoutInParent(parent, child, child.GetComponent<RectTransform>());
}

namespace {

// Own units per parent unit for an element that needs `room` inside `parent`: 1 where it
// fits, less where the parent is short of it.
float Shrink(Vec2 room, const Rect& parent) {
    float shrink = 1;
    if (room.x > 0 && parent.width > 0) shrink = std::min(shrink, parent.width / room.x);
    if (room.y > 0 && parent.height > 0) shrink = std::min(shrink, parent.height / room.y);
    return shrink;
}

bool StretchedOverAll(const RectTransform* rt) {
    return !rt || (rt->anchorMin == Vec2{0, 0} && rt->anchorMax == Vec2{1, 1} &&
                   rt->sizeDelta == Vec2{0, 0} && rt->anchoredPosition == Vec2{0, 0});
}

}  // namespace

UIPlacement LayoutInParent(const UIPlacement& parent, const GameObject& child,
                           const RectTransform* rt) {
    // Without a RectTransform: stretched over the whole parent.
    Vec2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f}, sizeDelta{0, 0},
        anchoredPosition{0, 0};
    if (rt) {
        anchorMin = rt->anchorMin;
        anchorMax = rt->anchorMax;
        pivot = rt->pivot;
        sizeDelta = rt->sizeDelta;
        anchoredPosition =
            parent.upright && rt->uprightPosition ? *rt->uprightPosition : rt->anchoredPosition;
    }

    // Inside a parent that keeps its children in the safe area, an element stretched over
    // all of it covers the whole parent (the screen) and passes the safe area on.
    const bool veil = parent.safe && StretchedOverAll(rt);
    const Rect& p = parent.safe && !veil ? *parent.safe : parent.rect;
    Vec2 amin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    Vec2 amax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    Vec2 span = amax - amin;
    Vec2 size = span + sizeDelta;
    Vec2 pivotAt{amin.x + span.x * pivot.x + anchoredPosition.x,
                 amin.y + span.y * pivot.y + anchoredPosition.y};
    // Short of the room it needs: own units of `shrink` parent units, which take the span
    // and the offsets in own units, and the placement shrinks back.
    const float shrink = rt ? Shrink(rt->leastRoom, p) : 1;
    if (shrink != 1) {
        pivotAt = amin + Vec2{span.x * pivot.x, span.y * pivot.y} + anchoredPosition * shrink;
        size = span / shrink + sizeDelta;
    }

    // The Transform still scales and turns the element about its pivot; rendering keeps
    // the x and y columns, so a half turn about y mirrors as it does in the world.
    const Transform* tr = child.transform();
    Vec3 scale = tr->localScale();
    Matrix2D local = Matrix2D::Scale(scale.x, scale.y);
    if (!(tr->localRotation() == Quat::identity())) {
        Affine rs = Affine::TRS({}, tr->localRotation(), scale);
        local = {{rs.cx.x, rs.cx.y}, {rs.cy.x, rs.cy.y}, {}};
    }
    local.t = pivotAt;
    if (shrink != 1) {
        local.cx = local.cx * shrink;
        local.cy = local.cy * shrink;
    }

    UIPlacement placement{parent.toCanvas * local,
                          {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y},
                          std::nullopt,
                          parent.upright};
    // The parent's safe area, seen from this element's pivot (one that its Transform
    // scales or turns keeps its own layout).
    if (veil && scale.x == 1 && scale.y == 1 && tr->localRotation() == Quat::identity()) {
        placement.safe = Rect{parent.safe->x - pivotAt.x, parent.safe->y - pivotAt.y,
                              parent.safe->width, parent.safe->height};
        if (shrink != 1)
            placement.safe = Rect{placement.safe->x / shrink, placement.safe->y / shrink,
                                  placement.safe->width / shrink, placement.safe->height / shrink};
    }
    return placement;
}

UIPlacement PlacementOf(const GameObject& obj) {
    if (const Canvas* canvas = obj.GetComponent<Canvas>()) return CanvasPlacement(*canvas);
    const Transform* parent = obj.transform()->parent();
    UIPlacement up = parent ? PlacementOf(*parent->gameObject()) : CanvasPlacement();
    return ChildPlacement(up, obj);
}

}  // namespace eng
