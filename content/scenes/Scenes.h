#pragma once
// The scene builders registered by content::Init, and the pieces of a scene built apart.
#include <vector>

#include "engine/core/SceneManager.h"

namespace eng {
class GameObject;
class Scene;
class Transform;
}  // namespace eng

namespace content {

void BuildTitleScene(eng::Scene& scene);
void BuildLobbyScene(eng::Scene& scene);
void BuildPlayScene(eng::Scene& scene);
void BuildEndingScene(eng::Scene& scene);

// The play scene's preparation for a background load (SceneManager::RegisterPreparation).
std::vector<eng::SceneManager::Step> PlayScenePreparation();

// The intro popup of a new run under the play screen's canvas; hidden until a run opens it.
eng::GameObject* BuildIntroPopup(eng::Scene& scene, eng::Transform* canvas);

}  // namespace content
