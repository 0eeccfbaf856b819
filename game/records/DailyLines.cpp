/*
 * Both lines take their words from the records book through DayBestWords. The lobby asks once for
 * today, the result screen at each showing for the run's own date, which still holds if midnight
 * has passed.
 */
#include "game/records/DailyLines.h"

#include "engine/ui/Text.h"
#include "game/records/DailyRun.h"
#include "game/records/Records.h"
#include "game/records/RecordsText.h"

namespace records {

std::string DayBestWords(const std::string& date) {
    const auto& days = Records::Book().days;
    auto day = days.find(date);
    // A day that was started but has no result yet has an entry with best 0.
    if (day == days.end() || day->second.best <= 0) return "";
    std::string words = "BEST ROUND " + std::to_string(day->second.best);
    if (day->second.seconds >= 0) words += " IN " + FormatDuration(day->second.seconds);
    return words;
}

void DailyLobbyLine::Start() {
    if (!text) return;
    const std::string best = DayBestWords(daily::Today());
    text->text = best.empty() ? "NOT PLAYED TODAY" : "TODAY · " + best;
}

void DailyResultLine::OnEnable() {
    if (!text) return;
    if (!daily::Active()) {
        // Clearing removes words left from an earlier daily result.
        text->text.clear();
        return;
    }
    text->text = "DAILY " + daily::Date() + " · " + DayBestWords(daily::Date());
}

}  // namespace records
