#include "game/screens/gotosetting.h"

#include <string>

#include "engine/core/ProgramState.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/player/MoveCharacter.h"
#include "game/records/DailyRun.h"
#include "game/records/Records.h"
#include "game/rounds/GameManager.h"

int gotosetting::SeedCnt = 0;
bool gotosetting::isEnding = false;

static eng::ResetHook hook([] {
    gotosetting::SeedCnt = 0;
    gotosetting::isEnding = false;
});

namespace {

// The result screen shows whenever a run ends, by a clear or by any game over: the
// records hear of it here, before the screen's own lines read them.
void RecordRunEnd(const GameManager* gm) {
    if (gotosetting::isEnding)
        records::Records::Cleared();
    else if (MoveCharacter::MC)
        records::Records::Died(MoveCharacter::MC->lastHitBy);
    if (gm && daily::Active())
        records::Records::DailyEnded(daily::Date(), gm->StageNum, records::Records::RunSeconds());
}

}  // namespace

void gotosetting::OnEnable() {
    GameManager* gm = GameManager::GM;
    RecordRunEnd(gm);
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
