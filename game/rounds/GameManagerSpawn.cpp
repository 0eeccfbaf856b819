// The round clock: monsters of the map spawn once 8 x their Time seconds have passed.
#include <cfloat>

#include "engine/core/Time.h"
#include "game/monsters/Mob.h"
#include "game/rounds/GameManager.h"

eng::Routine GameManager::Spawn() {
    // Seconds of game time since the round began; summed in double so that 1200 frames of
    // 1/60 s read 20 s and not a hair less.
    double elaspedtime = 0;
    int spawnct = 0;
    TrapSummon();
    for (;;) {
        if (isSpawnDone) co_return;
        // By index: a monster's set-up may end the round and replace Loaded.
        for (size_t i = 0; i < Loaded.size(); ++i) {
            SpawnDatum& d = Loaded[i];
            if (static_cast<double>(d.Time) > elaspedtime * 0.125) continue;
            eng::GameObject* mob =
                eng::Instantiate(MobPrefab, {d.Positionx, d.Positiony, 0}, eng::Quat::identity());
            const int code = d.Code;
            ++spawnct;
            d.Time = FLT_MAX;
            if (Mob* m = mob ? mob->GetComponent<Mob>() : nullptr) m->Setting(code);
        }
        if (spawnct == StageMonsternum) co_return;
        co_await eng::NextFrame();
        elaspedtime += eng::Time::deltaTime;
    }
}
