#pragma once
// The busy arena's crowd, for the benchmarks that measure its frames: monsters of mixed
// kinds spread round the centre, and the arena's own monster bullets flying across it above
// and below the player (a boss's bullets are not counted). Topped up between measured frames.
#include <cmath>
#include <iterator>

#include "content/monsters/MonsterContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/monsters/Mob.h"
#include "game/projectiles/BulletType2.h"
#include "game/projectiles/bullet.h"
#include "game/rounds/GameManager.h"

namespace bench_common {

// The kinds that fight without moving or freezing the player (the throw, the hole) and
// without taking themselves out (the burst, the split).
inline constexpr int kCrowdKinds[] = {0, 1, 2, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18};

class ArenaCrowd {
  public:
    void Refill(GameManager& gm, int monsters, int bullets) {
        eng::Scene& scene = *eng::Runtime::activeScene();
        int mobs = static_cast<int>(scene.FindObjectsOfType<Mob>().size());
        for (; mobs < monsters; ++mobs, ++spawned_) {
            float a = static_cast<float>(spawned_) * 2.39996f;  // golden angle: spread round
            float r = 2.4f + static_cast<float>(spawned_ % 4) * 0.5f;
            eng::GameObject* go = eng::Instantiate(gm.MobPrefab, {std::cos(a) * r, std::sin(a) * r},
                                                   eng::Quat::identity());
            go->GetComponent<Mob>()->Setting(kCrowdKinds[spawned_ % std::size(kCrowdKinds)]);
        }
        int shots = static_cast<int>(scene.FindObjectsOfType<bullet>().size());
        for (BulletType2* b : scene.FindObjectsOfType<BulletType2>())
            shots += b->gameObject()->name == "BulletType2";
        for (; shots < bullets; ++shots, ++fired_) {
            // Across the arena, leaving the square after a while.
            float y = (fired_ % 2 ? 1.0f : -1.0f) * (1.5f + static_cast<float>(fired_ % 10) * 0.5f);
            float x = -19 + static_cast<float>(fired_ % 7) * 2.0f;
            if (fired_ % 2) {
                eng::GameObject* go =
                    eng::Instantiate(content::BallTemplate(), {x, y}, eng::Quat::identity());
                go->GetComponent<bullet>()->Dir = {1, 0};
            } else {
                eng::Instantiate(gm.BulletType2, {x, y}, eng::Quat::identity())
                    ->GetComponent<BulletType2>()
                    ->myspeed = 0.1f;
            }
        }
    }

  private:
    int spawned_ = 0, fired_ = 0;
};

}  // namespace bench_common
