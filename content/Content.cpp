#include "content/Content.h"

#include "content/scenes/Scenes.h"
#include "content/screens/ScreensContent.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/EmbeddedData.h"
#include "engine/storage/Resources.h"
#include "game/settings/PlayerSettings.h"

// The 95 stage maps, built in by content/stages.cmake.
eng::EmbeddedTable StageMaps();

namespace content {

namespace {

// Every scene: the player's settings in force, and the menus' focus.
eng::SceneManager::Builder Furnished(void (*build)(eng::Scene&)) {
    return [build](eng::Scene& scene) {
        PlayerSettings::Current();
        build(scene);
        AddMenuFocus(scene);
    };
}

}  // namespace

void Init() {
    eng::Resources::Register(StageMaps());
    eng::SceneManager::Register("Title", Furnished(BuildTitleScene));
    eng::SceneManager::Register("Setting", Furnished(BuildLobbyScene));
    eng::SceneManager::Register("PlayScene", Furnished(BuildPlayScene));
    eng::SceneManager::RegisterPreparation("PlayScene", PlayScenePreparation());
    eng::SceneManager::Register("Ending", Furnished(BuildEndingScene));
}

}  // namespace content
