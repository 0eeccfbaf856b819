/*
 * Writes the save button's label when it is enabled: the day's run is tested first, then whether
 * the game manager accepts a save, and failing both it names the first save round.
 */
#include "game/screens/SaveButtonLabel.h"

#include "engine/ui/Text.h"
#include "game/records/DailyRun.h"
#include "game/rounds/GameManager.h"
#include "game/screens/ForceQuitReason.h"

void SaveButtonLabel::OnEnable() {
    if (label) label->text = Current();
}

std::string SaveButtonLabel::Current() {
    if (daily::Active()) return "NO SAVE \u00b7 DAILY RUN";
    const GameManager* gm = GameManager::GM;
    if (gm && gm->SaveAccepted())
        return "SAVE & QUIT \u00b7 ROUND " + std::to_string(GameManager::GameData.Sn);
    return "SAVING FROM ROUND " + std::to_string(ForceQuitReason::FirstSaveRound());
}
