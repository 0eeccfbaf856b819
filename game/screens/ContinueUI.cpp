/*
 * Shows the balance when enabled; on a continue, takes the price first, then sets time running and
 * starts the round's routine through GameManager.
 */
#include "game/screens/ContinueUI.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/monsters/Mob.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/Seeds.h"

void ContinueUI::OnEnable() {
    if (seedtext) seedtext->text = std::to_string(Seeds::Balance());
    if (CashObj) CashObj->SetActive(false);
}

void ContinueUI::Continue() {
    // A balance of exactly 30 is enough; with 29 only the note appears and nothing else changes.
    if (Seeds::Balance() < Price) {
        if (CashObj) CashObj->SetActive(true);
        return;
    }
    Seeds::Add(-Price);
    GameManager* gm = GameManager::GM;
    gm->SRAni->SetTrigger("Start");
    gm->RoundTXT->text = "CONTINUE";
    if (seedtext) seedtext->text = std::to_string(Seeds::Balance());
    eng::Time::timeScale = 1;
    // The monsters stand a little longer than the player, who needs a moment to look.
    Mob::allstoptime += 0.7f;
    // Stage 40 gets track 1, stage 41 track 0.
    gm->PlayMusic(gm->StageNum % 20 == 0 ? 1 : 0);
    gm->StartRoutine(gm->StartRound());
}
