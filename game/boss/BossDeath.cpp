// A boss's death: the kill and its seeds, the best round, and what follows by code: the
// next round once the last boss has fallen, the queen, or the clear of the game.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider2D.h"
#include "game/boss/Boss.h"
#include "game/records/Records.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/RunFigures.h"
#include "game/rounds/Seeds.h"
#include "game/screens/ToastMessageManager.h"
#include "game/screens/gotosetting.h"

namespace {

constexpr int kSeeds = 15;
constexpr size_t kQueen = 5;  // the queen's place in the manager's boss templates

bool EndsTheRound(int code) {
    return code == 0 || code == 1 || code == 2 || code == 3 || code == 4 || code == 9;
}

}  // namespace

void Boss::Dead() {
    // The fallen body sinks away without a shape: left solid for its last moment, it would
    // shove what stands where it fell (the queen comes up at the origin, often under it).
    for (eng::Collider2D* c : gameObject()->GetComponentsInChildren<eng::Collider2D>(true))
        c->SetEnabled(false);
    bosscnt -= 1;
    records::Records::BossDefeated(code);
    eng::Debug::Log(std::to_string(bosscnt));
    GameManager* gm = GameManager::GM;
    gm->monsterIkilled += 1;
    gm->monsterIkilledThisStage += 1;
    RunFigures::bosses += 1;
    gotosetting::SeedCnt += kSeeds;
    Seeds::Add(kSeeds);
    Seeds::RaiseBestRound(gm->StageNum);

    if (bosscnt == 0 && EndsTheRound(code)) {
        gm->StageNum += 1;
        gm->LoadStage(gm->StageNum);
    } else if (code == 6) {
        gotosetting::isEnding = true;
        gm->ResultUI->SetActive(true);
    } else if (code == 5) {
        eng::Instantiate(gm->Boss[kQueen], {0, 0, 0}, eng::Quat::identity());
        ToastMessageManager::SendToastMessage("QUEEN APPEARS");
    }
    eng::Destroy(gameObject(), 0.33f);
}
