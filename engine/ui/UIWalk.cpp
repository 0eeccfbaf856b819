/*
 * Walks the enabled canvases from the lowest sortingOrder up and hands each shown element to the
 * visitor before its children. Placement and unit scale pass down the recursion, so a child's
 * values build on its parent's. No list is kept between calls: ForEachUIElement gathers the
 * canvases afresh.
 */
#include "engine/ui/UIWalk.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

void Visit(GameObject& obj, const UIPlacement& placement, float unitScale, const UIVisitor& visit) {
    visit(obj, placement, unitScale);
    for (Transform* t : obj.transform()->children()) {
        GameObject& child = *t->gameObject();
        if (!child.activeInHierarchy() || child.isDestroyed()) continue;
        // One look through the components: this runs for every element at every touch. Both
        // classes are final, so a type compare answers what a cast would.
        const RectTransform* rt = nullptr;
        bool ownCanvas = false;
        for (const auto& c : child.components()) {
            const Component& component = *c;
            const std::type_info& type = typeid(component);
            if (!rt && type == typeid(RectTransform))
                rt = static_cast<const RectTransform*>(c.get());
            ownCanvas = ownCanvas || type == typeid(Canvas);
        }
        // Leaves out the whole subtree, as ShownCanvases lists an enabled nested canvas itself; a
        // disabled one hides its elements, since enabled() is not asked here.
        if (ownCanvas) continue;
        // An element short of its room draws its text at its own shrunken units.
        const UIPlacement childPlacement = LayoutInParent(placement, child, rt);
        const bool shrinks = rt && (rt->leastRoom.x > 0 || rt->leastRoom.y > 0);
        // The ratio takes only this step's change of scale: cx lengths of 2 for the parent and 1
        // for the child halve unitScale.
        const float unit = shrinks ? unitScale * childPlacement.toCanvas.cx.magnitude() /
                                         placement.toCanvas.cx.magnitude()
                                   : unitScale;
        Visit(child, childPlacement, unit, visit);
    }
}

}  // namespace

std::vector<Canvas*> ShownCanvases() {
    std::vector<Canvas*> canvases;
    Runtime::ForEachScene([&](Scene& s) {
        for (Canvas* c : s.FindObjectsOfType<Canvas>())
            if (c->enabled()) canvases.push_back(c);
    });
    // Must be stable: std::sort could swap canvases of equal sortingOrder.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

void ForEachCanvasElement(Canvas& canvas, const UIVisitor& visit) {
    UIPlacement p = CanvasPlacement(canvas);
    // A canvas flattened to zero scale is skipped whole, which also keeps Visit from dividing by a
    // zero root cx.
    if (p.toCanvas.Invertible()) Visit(*canvas.gameObject(), p, p.toCanvas.cx.magnitude(), visit);
}

void ForEachUIElement(const UIVisitor& visit) {
    for (Canvas* c : ShownCanvases()) ForEachCanvasElement(*c, visit);
}

}  // namespace eng
