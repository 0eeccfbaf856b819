/*
 * Copies the state of the screens out of the game's global objects into one plain struct. Each
 * source is optional: without a scene or a round manager, the fields it would fill keep their
 * defaults.
 */
#include "app/autoplay/ScreenView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/Seeds.h"
#include "game/screens/gotosetting.h"

namespace autoplay {

namespace {

bool Shown(const eng::GameObject* go) {
    // Looks at the object's own flag only, not its parents'.
    return go && go->activeSelf();
}

bool DialogShown(const eng::Scene& scene) {
    // Destroyed objects can still be in the list, so they are skipped.
    for (const auto& o : scene.objects())
        if (!o->isDestroyed() && o->name == "CheckBox" && o->activeInHierarchy()) return true;
    return false;
}

}  // namespace

ScreenView ReadScreens() {
    ScreenView v;
    v.timeScale = eng::Time::timeScale;
    v.seeds = Seeds::Balance();
    v.ending = gotosetting::isEnding;
    const eng::Scene* scene = eng::Runtime::activeScene();
    if (scene) v.scene = scene->name();
    // The search through the scene's objects runs only in "Setting"; elsewhere dialog stays false.
    if (scene && v.scene == "Setting") v.dialog = DialogShown(*scene);
    if (const GameManager* gm = GameManager::GM) {
        v.round = gm->StageNum;
        v.paused = gm->isPaused;
        v.result = Shown(gm->ResultUI);
        v.forceQuit = Shown(gm->ForceQuitUI);
        v.cards = Shown(gm->WPGObject);
        v.upgrades = Shown(gm->WUUIObject);
        v.intro = Shown(gm->StartingScene);
    }
    return v;
}

}  // namespace autoplay
