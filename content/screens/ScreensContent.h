#pragma once
// The play scene's in-play screens, as a scene editor would lay them out: the pause and
// swap buttons of the HUD, the pick and upgrade screens, the result screen with its
// continue offer, and the pause and force-quit panels. Each builder wires its screen to
// the game manager.
namespace eng {
class GameObject;
class Scene;
class Transform;
}  // namespace eng

class GameManager;
class ScreenKeys;

namespace content {

struct InPlayButtons {
    eng::GameObject* pause;
    eng::GameObject* swap;
    ScreenKeys* keys;  // Escape, Tab, F3 and focus loss; the pause panels complete it
};
// The pause button (top right) and the swap button (above the dodge button), with the
// frame-time overlay and the keys; under the screens, so that they cover them.
InPlayButtons BuildInPlayButtons(eng::Scene& scene, eng::Transform* canvas);

// Each returns its (inactive) panel and sets the manager's references to it.
eng::GameObject* BuildPickScreen(eng::Scene& scene, eng::Transform* canvas, GameManager& gm);
eng::GameObject* BuildUpgradeScreen(eng::Scene& scene, eng::Transform* canvas, GameManager& gm);
eng::GameObject* BuildResultScreen(eng::Scene& scene, eng::Transform* canvas, GameManager& gm);
// The pause panel, then the force-quit panel above it; returns the force-quit panel.
eng::GameObject* BuildPausePanels(eng::Scene& scene, eng::Transform* canvas, GameManager& gm,
                                  const InPlayButtons& buttons);
// The settings panel (inactive, with its SettingsPanel component), for the lobby and play;
// its back button is named "Back".
eng::GameObject* BuildSettingsPanel(eng::Scene& scene, eng::Transform* canvas);
// The lobby's records panel (inactive until its button opens it); its "Window/Back" child
// closes it.
eng::GameObject* BuildRecordsPanel(eng::Scene& scene, eng::Transform* ui);
// The scene's menu focus, with its ring's picture.
void AddMenuFocus(eng::Scene& scene);

}  // namespace content
