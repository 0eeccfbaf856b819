#include "content/hazards/Hazards.h"

#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"

namespace content::hazards {

void SetAlpha(eng::GameObject& target, float alpha) {
    if (auto* sr = target.GetComponent<eng::SpriteRenderer>())
        sr->color = sr->color.withAlpha(alpha);
}

eng::ClipEvent RemoveSelf(float time) {
    return {time, [](eng::GameObject& go) { eng::Destroy(&go); }};
}

}  // namespace content::hazards
