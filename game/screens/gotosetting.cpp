#include "game/screens/gotosetting.h"

#include <string>

#include "engine/core/ProgramState.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/rounds/GameManager.h"

int gotosetting::SeedCnt = 0;
bool gotosetting::isEnding = false;

static eng::ResetHook hook([] {
    gotosetting::SeedCnt = 0;
    gotosetting::isEnding = false;
});

void gotosetting::OnEnable() {
    GameManager* gm = GameManager::GM;
    if (gm) gm->isPaused = true;
    eng::Time::timeScale = 0;
    if (Seed) Seed->text = std::to_string(SeedCnt);
    if (Stage) Stage->text = isEnding ? "CLEAR" : std::to_string(gm ? gm->StageNum : 0);
}

void gotosetting::GotoSetting() {
    if (isEnding) {
        eng::SceneManager::LoadScene("Ending");  // the credits
        return;
    }
    eng::SceneManager::LoadScene("Setting");
}
