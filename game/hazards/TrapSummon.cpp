// GameManager::TrapSummon: the first step of every ordinary round's spawning. It clears the
// previous round's traps, places this round's and shows the banner that names it.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "game/hazards/ShowmeStageInfo.h"
#include "game/hazards/TrapSchedule.h"
#include "game/rounds/GameManager.h"

namespace {
const eng::Vec3 kWindPos{0, 6.45f, 0};
}  // namespace

// Every trap is created as a child of TrapT, which is how the next call finds and removes it.
// Without that parent nothing is placed.
void GameManager::TrapSummon() {
    if (!TrapT) return;
    const auto& traps = TrapT->children();
    // Counts down so that an entry leaving the list cannot shift those still to be visited.
    for (size_t i = traps.size(); i-- > 0;) eng::Destroy(traps[i]->gameObject());

    // Half a turn about y makes the laser at LaserPos1 face the opposite way from the one at
    // LaserPos0.
    const eng::Quat mirrored = eng::Quat::Euler(0, 180, 0);
    switch (TrapForRound(StageNum)) {
        case TrapKind::None:
            // Leaves before the banner is shown, but after the old traps have been cleared.
            return;
        case TrapKind::Wind:
            eng::Instantiate(windTrap, kWindPos, eng::Quat::Euler(90, 0, 0), TrapT);
            ShowmeStageInfo::MyCode = 0;
            break;
        case TrapKind::OneLaser:
            if (eng::Random::value() > 0.5f)
                eng::Instantiate(LaserTrap, LaserPos1, mirrored, TrapT);
            else
                eng::Instantiate(LaserTrap, LaserPos0, eng::Quat::identity(), TrapT);
            ShowmeStageInfo::MyCode = 1;
            break;
        case TrapKind::TwoLasers:
            eng::Instantiate(LaserTrap, LaserPos1, mirrored, TrapT);
            eng::Instantiate(LaserTrap, LaserPos0, eng::Quat::identity(), TrapT);
            // The same code as for a single laser, so both kinds share one banner text.
            ShowmeStageInfo::MyCode = 1;
            break;
        case TrapKind::GunFlower:
            eng::Instantiate(BulletTrap, {0, 0, 0}, eng::Quat::identity(), TrapT);
            ShowmeStageInfo::MyCode = 2;
            break;
    }
    // Comes after the switch because activation makes the banner read MyCode at once.
    if (ShowmeStageInfoObject) ShowmeStageInfoObject->SetActive(true);
}
