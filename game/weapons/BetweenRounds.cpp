/*
 * Two stateless helpers act on the character and game manager singletons: one resets the arena as
 * a screen opens, the other advances the stage and restarts the clock as it closes.
 */
#include "game/weapons/BetweenRounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"

namespace BetweenRounds {

void ClearArena() {
    if (MoveCharacter* mc = MoveCharacter::MC) {
        mc->transform()->SetPosition({0, 0, 0});
        // Moving the character alone would leave it drifting at its old velocity.
        if (auto* body = mc->GetComponent<eng::Rigidbody2D>()) body->SetVelocity({0, 0});
    }
    GameManager* gm = GameManager::GM;
    if (!gm || !gm->TrapT) return;
    // Counting down keeps the remaining indices valid even if a child leaves the list at once.
    for (int i = gm->TrapT->childCount() - 1; i >= 0; --i)
        eng::Destroy(gm->TrapT->GetChild(i)->gameObject());
}

void NextRound() {
    GameManager* gm = GameManager::GM;
    gm->StageNum += 1;
    gm->LoadStage(gm->StageNum);
    gm->isPaused = false;
    eng::Time::timeScale = 1;
}

}  // namespace BetweenRounds
