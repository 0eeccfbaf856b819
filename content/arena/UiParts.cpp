/*
 * Builds UI elements in two steps: the scene creates a named object under a parent, then a
 * RectTransform is added that either pins it to one anchor point or stretches it over the parent.
 * Picture adds an image to an object made this way.
 */
#include "content/arena/UiParts.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::ui_parts {

using eng::Vec2;

eng::RectTransform* Place(eng::GameObject* go, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    auto* rt = go->AddComponent<eng::RectTransform>();
    // With both anchors on one point, sizeDelta is the element's whole size.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

eng::RectTransform* Fill(eng::GameObject* go) {
    auto* rt = go->AddComponent<eng::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    // The anchors already span the parent, so a size difference of zero makes the rect match it
    // exactly.
    rt->sizeDelta = {0, 0};
    return rt;
}

eng::GameObject* Element(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                         Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    eng::GameObject* go = scene.Create(name, parent);
    Place(go, anchor, pivot, position, size);
    return go;
}

eng::GameObject* Stretched(eng::Scene& scene, const std::string& name, eng::Transform* parent) {
    eng::GameObject* go = scene.Create(name, parent);
    Fill(go);
    return go;
}

eng::Image* Picture(eng::GameObject* go, eng::SpriteRef sprite, bool raycast) {
    auto* img = go->AddComponent<eng::Image>();
    img->sprite = std::move(sprite);
    img->raycastTarget = raycast;
    return img;
}

}  // namespace content::ui_parts
