/*
 * Gives the hazard templates their building blocks: child objects, sprites on them, and the alpha
 * track and removal event their clips use. Picture has to run on an object before SetAlpha can
 * affect it.
 */
#include "content/hazards/Hazards.h"

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"

namespace content::hazards {

eng::GameObject* Child(eng::GameObject& parent, const char* name, eng::Vec3 at) {
    eng::GameObject* go = parent.scene()->Create(name, parent.transform());
    go->transform()->SetLocalPosition(at);
    return go;
}

eng::SpriteRenderer* Picture(eng::GameObject* go, eng::SpriteRef sprite, int order, float alpha) {
    auto* sr = go->AddComponent<eng::SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = order;
    sr->color = sr->color.withAlpha(alpha);
    return sr;
}

void SetAlpha(eng::GameObject& target, float alpha) {
    // A target without a SpriteRenderer is left alone, and the tint itself is kept.
    if (auto* sr = target.GetComponent<eng::SpriteRenderer>())
        sr->color = sr->color.withAlpha(alpha);
}

eng::ClipEvent RemoveSelf(float time) {
    return {time, [](eng::GameObject& go) { eng::Destroy(&go); }};
}

}  // namespace content::hazards
