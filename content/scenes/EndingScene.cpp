// The credits ("Ending"): black, with the credits text rising from black in the middle.
#include "content/scenes/MenuKit.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/StoryTexts.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/screens/scenechanger.h"

namespace content {

// The scenechanger comes last because it is handed the finished label.
void BuildEndingScene(eng::Scene& scene) {
    scene.Create("Main Camera")->AddComponent<eng::Camera>()->backgroundColor = {0, 0, 0, 1};
    eng::Transform* ui = menu::Canvas(scene, "Canvas", 0)->transform();
    // Opaque black on the black background keeps the text unseen until its colour changes.
    eng::Text* credits = menu::AddLabel(scene, "CreditsText", ui, {0.5f, 0.5f}, {0, 0}, {1240, 680},
                                        28, CreditsText(), {0, 0, 0, 1});
    // Labels from AddLabel come with a dark outline; this one drops it and is drawn as plain
    // glyphs.
    credits->effect = eng::Text::Effect::None;
    credits->lineSpacing = 1.15f;
    auto* roll = scene.Create("Credits")->AddComponent<scenechanger>();
    roll->Text = credits;
    roll->TheEndFontSize = 64;
}

}  // namespace content
