/*
 * Builds the small scenes the window can show outside the game itself: a camera for the background
 * colour, a canvas, and outlined labels centred on it. Both public functions go through BuildCard
 * and differ only in the scene's name and the lines under the title. They only build: the caller
 * owns the scene, and has to switch to it and render before it can be seen.
 */
#include "app/StartupCard.h"

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

void AddLabel(eng::Scene& scene, eng::Transform* canvas, const char* text, float y, int size,
              eng::Color color) {
    eng::GameObject* go = scene.Create(text, canvas);
    auto* rt = go->AddComponent<eng::RectTransform>();
    // Both anchors sit at the parent's middle, so `y` is an offset from there, negative for lower.
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->anchoredPosition = {0, y};
    // The box grows with the font: size 30 gives a height of 45, size 110 gives 165.
    rt->sizeDelta = {1000, static_cast<float>(size) * 1.5f};
    auto* label = go->AddComponent<eng::Text>();
    label->text = text;
    label->fontSize = size;
    label->bold = true;
    label->alignment = eng::TextAnchor::MiddleCenter;
    label->color = color;
    label->effect = eng::Text::Effect::Outline;
    label->effectColor = {0, 0, 0, 0.7f};
    label->effectDistance = {3, -3};
}

// The night sky with the game's name; `lines` (one or two) below it.
std::unique_ptr<eng::Scene> BuildCard(const char* name, std::initializer_list<const char*> lines) {
    auto scene = std::make_unique<eng::Scene>(name);
    // The sky colour of the arena's backdrop, so the game fades in on the same night.
    scene->Create("Camera")->AddComponent<eng::Camera>()->backgroundColor =
        eng::Color::RGB(0x101a33);
    eng::GameObject* canvas = scene->Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    auto* rt = canvas->AddComponent<eng::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    AddLabel(*scene, canvas->transform(), "RINGOUT", 0, 110, eng::Color::RGB(0xffe08a));
    float y = -110;
    for (const char* line : lines) {
        AddLabel(*scene, canvas->transform(), line, y, 30, eng::Color::RGB(0xc9d6ea));
        // The lines stand at -110 and -166. The step of 56 leaves 11 units between boxes 45 high,
        // so a larger font needs a larger step.
        y -= 56;
    }
    return scene;
}

}  // namespace

std::unique_ptr<eng::Scene> BuildStartupCard() {
    return BuildCard("Startup", {"getting the arena ready"});
}

std::unique_ptr<eng::Scene> BuildFolderInUseCard() {
    return BuildCard("FolderInUse", {"Another Ringout game is already using this data folder.",
                                     "Close that one first, then start again."});
}

}  // namespace app
