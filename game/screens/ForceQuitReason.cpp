/*
 * Fills the force-quit panel's title and text whenever it is enabled: the day's run gets a fixed
 * refusal, any other run a sentence naming the round that FirstSaveRound works out from the stored
 * level.
 */
#include "game/screens/ForceQuitReason.h"

#include <string>

#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/records/DailyRun.h"
#include "game/rounds/RoundKeys.h"

int ForceQuitReason::FirstSaveRound() {
    // Ten rounds after the run's start; a new run has its first save point at round 11.
    int start = eng::Prefs::GetInt(RoundKeys::SaveLevelKey, 0);
    // A stored 0 gives 11, where adding ten would give 10; a stored 21 gives 31.
    return start == 0 ? 11 : start + 10;
}

void ForceQuitReason::OnEnable() {
    if (!text) return;
    if (title) title->text = daily::Active() ? "CAN'T SAVE" : "CAN'T SAVE YET";
    if (daily::Active()) {
        text->text =
            "The day's run cannot be saved.\n<size=24><color=#B9C0E0>Play it to its end, or "
            "leave it: your saved\nrun stays as it was.</color></size>";
        return;
    }
    std::string reason = "This run can be saved from round ";
    reason.append(std::to_string(FirstSaveRound()));
    reason.append(
        ".\n<size=24><color=#B9C0E0>A save keeps the run as it was at its last\n"
        "save point: round 11, 21, 31 and so on.</color></size>");
    text->text = std::move(reason);
}
