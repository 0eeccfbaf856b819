#include "content/Content.h"

#include "content/scenes/Scenes.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/EmbeddedData.h"
#include "engine/storage/Resources.h"

// The 95 stage maps, built in by content/stages.cmake.
eng::EmbeddedTable StageMaps();

namespace content {

void Init() {
    eng::Resources::Register(StageMaps());
    eng::SceneManager::Register("Title", BuildTitleScene);
    eng::SceneManager::Register("Setting", BuildLobbyScene);
    eng::SceneManager::Register("PlayScene", BuildPlayScene);
    eng::SceneManager::RegisterPreparation("PlayScene", PlayScenePreparation());
    eng::SceneManager::Register("Ending", BuildEndingScene);
}

}  // namespace content
