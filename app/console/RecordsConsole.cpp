// The console's side of the records and the day's run: the lobby's `records` and `daily`
// buttons, `daily DATE` (the day's run of DATE at once: replays begin with it), and the
// dump's `records` (in the lobby) and `daily` (in the lobby and during a daily run).
#include <string>

#include "app/console/ConsoleRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/records/DailyRun.h"
#include "game/records/Records.h"
#include "game/rounds/RoundKeys.h"

namespace console {

namespace {

Parsed StartDaily(const Args& a) {
    if (a.size() != 1) return Parsed::Refuse("usage: daily YYYY-MM-DD");
    if (!daily::IsDate(a[0])) return Parsed::Refuse("daily needs a calendar date YYYY-MM-DD");
    return Parsed::Run([date = a[0]] {
        eng::Prefs::SetBool(RoundKeys::IsContinueKey, false);
        daily::BeginOn(date);
        eng::SceneManager::LoadSceneNow("PlayScene");
        return Reply::Ok();
    });
}

Json DailyJson(const std::string& date) {
    const auto& days = records::Records::Book().days;
    auto day = days.find(date);
    return {{"date", date},
            {"seed", daily::SeedOf(date)},
            {"best", day == days.end() ? 0 : day->second.best}};
}

void Dump(Json& root, const DumpSections& wanted) {
    const std::string scene = eng::SceneManager::activeSceneName();
    if (wanted.Wants("records") && scene == "Setting")
        root["records"] = records::Records::Book().ToJson();
    if (!wanted.Wants("daily")) return;
    if (scene == "Setting")
        root["daily"] = DailyJson(daily::Today());
    else if (scene == "PlayScene" && daily::Active())
        root["daily"] = DailyJson(daily::Date());
}

ConsoleRegistration registration([] {
    RegisterButton("records", [] { return FindActiveButton("RecordsButton"); });
    RegisterButton("daily", [] { return FindActiveButton("DailyButton"); });
    RegisterCommand("daily", StartDaily);
    RegisterDump(Dump);
});

}  // namespace

}  // namespace console
