/*
 * Merges two sorted sequences, the enabled renderers of the scenes and the caller's layers, into
 * one back-to-front pass over the draw list. The main camera supplies the clear colour and the
 * view handed to each renderer.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace eng {

void RenderWorld(DrawList& out, const std::vector<WorldLayer>& layers) {
    Camera* camera = Camera::main;
    if (!camera) {
        out.clearColor = {0, 0, 0, 1};
        // Layers are drawn even without a camera, in the order given rather than by sortingOrder.
        for (const WorldLayer& layer : layers) layer.draw(out);
        return;
    }
    out.clearColor = camera->backgroundColor;
    WorldView view = camera->View({static_cast<float>(out.width), static_cast<float>(out.height)});

    std::vector<const Renderer*> renderers;
    Runtime::ForEachScene([&](Scene& scene) {
        for (Renderer* r : scene.FindObjectsOfType<Renderer>())
            if (r->enabled()) renderers.push_back(r);
    });
    // The creation order breaks ties, so equal sortingOrders do not swap places between frames.
    std::sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationOrder() < b->creationOrder();
    });
    std::vector<const WorldLayer*> pending;
    for (const WorldLayer& layer : layers) pending.push_back(&layer);
    std::stable_sort(pending.begin(), pending.end(), [](const WorldLayer* a, const WorldLayer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    auto next = pending.begin();
    for (const Renderer* r : renderers) {
        // Strictly less: a layer of order 5 waits until the renderers of order 5 are drawn.
        for (; next != pending.end() && (*next)->sortingOrder < r->sortingOrder; ++next)
            (*next)->draw(out);
        r->Render(view, out);
    }
    for (; next != pending.end(); ++next) (*next)->draw(out);
}

}  // namespace eng
