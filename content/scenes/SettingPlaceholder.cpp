// The lobby screen replaces this placeholder: a plain screen named "Setting" to return to.
#include "content/scenes/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

// The canvas is made before the title because the title is parented to the canvas's transform.
// Nothing here is kept or returned; the scene holds the objects.
void BuildSettingPlaceholder(eng::Scene& scene) {
    scene.Create("Main Camera")->AddComponent<eng::Camera>();
    eng::GameObject* canvas = scene.Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::RectTransform>();
    eng::GameObject* title = scene.Create("Title", canvas->transform());
    auto* rect = title->AddComponent<eng::RectTransform>();
    // Only the size is set, so anchors and position stay at the RectTransform's defaults.
    rect->sizeDelta = {800, 120};
    auto* text = title->AddComponent<eng::Text>();
    text->text = "LOBBY";
    text->fontSize = 64;
    text->bold = true;
    text->alignment = eng::TextAnchor::MiddleCenter;
}

}  // namespace content
