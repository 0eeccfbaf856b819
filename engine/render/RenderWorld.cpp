#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace eng {

void RenderWorld(DrawList& out) {
    Camera* camera = Camera::main;
    if (!camera) {
        out.clearColor = {0, 0, 0, 1};
        return;
    }
    out.clearColor = camera->backgroundColor;
    WorldView view = camera->View({static_cast<float>(out.width), static_cast<float>(out.height)});

    std::vector<const Renderer*> renderers;
    Runtime::ForEachScene([&](Scene& scene) {
        for (Renderer* r : scene.FindObjectsOfType<Renderer>())
            if (r->enabled()) renderers.push_back(r);
    });
    std::sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationOrder() < b->creationOrder();
    });
    for (const Renderer* r : renderers) r->Render(view, out);
}

}  // namespace eng
