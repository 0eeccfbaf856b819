/*
 * Fills the labels of the records panel each time it is enabled, reading the book afresh so that
 * changes made since the last opening show. The single figures and counters come first, then the
 * death rows and the list of days. Labels that were not handed over are skipped.
 */
#include "game/records/RecordsPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/records/Records.h"
#include "game/records/RecordsText.h"

namespace records {

namespace {

void Set(eng::Text* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void RecordsPanel::OnEnable() {
    const RecordsBook& book = Records::Book();
    Set(figures[0], std::to_string(book.runsStarted));
    // A best round of 0 means no round was reached yet, so a dash stands in for it.
    Set(figures[1], book.bestRound > 0 ? "ROUND " + std::to_string(book.bestRound) : "-");
    Set(figures[2], std::to_string(book.clears));
    Set(figures[3], FormatDuration(book.fastestClear));
    Set(figures[4], std::to_string(book.seedsEarned));
    Set(figures[5], FormatDuration(book.secondsPlayed));
    for (size_t k = 0; k < monsterCounts.size(); ++k)
        Set(monsterCounts[k], std::to_string(book.monsters[k]));
    for (size_t c = 0; c < bossCounts.size(); ++c)
        Set(bossCounts[c], std::to_string(book.bosses[c]));
    FillDeaths(book);
    FillDays(book);
}

void RecordsPanel::FillDeaths(const RecordsBook& book) {
    // The commonest causes first, as many as there are rows.
    std::vector<std::pair<std::string, int>> causes(book.deaths.begin(), book.deaths.end());
    // The causes arrive in the map's alphabetical order and the stable sort keeps that order among
    // equal counts, so ties do not change places between openings.
    std::stable_sort(causes.begin(), causes.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (size_t i = 0; i < deathRows.size(); ++i) {
        DeathRow& row = deathRows[i];
        const bool shown = i < causes.size();
        // Rows are reused, so each is switched on or off every time; with 3 causes and 5 rows, the
        // last two are hidden.
        if (row.row) row.row->SetActive(shown);
        if (!shown) continue;
        const std::string& cause = causes[i].first;
        Set(row.words, CauseWords(cause));
        Set(row.count, std::to_string(causes[i].second));
        bool boss = false;
        const int thrower = CauseThrower(cause, boss);
        if (row.picture) {
            // A cause such as "rim" gives -1, which hides the picture instead of leaving one from
            // an earlier filling.
            row.picture->gameObject()->SetActive(thrower >= 0 && throwerPicture);
            if (thrower >= 0 && throwerPicture) row.picture->sprite = throwerPicture(thrower, boss);
        }
    }
}

void RecordsPanel::FillDays(const RecordsBook& book) {
    if (!days) return;
    if (book.days.empty()) {
        days->text = "No daily run played yet.";
        return;
    }
    // The latest days first, as many as the panel shows.
    std::string lines;
    int shown = 0;
    // Walking the date-sorted map backwards gives the newest day first.
    for (auto day = book.days.rbegin(); day != book.days.rend() && shown < 5; ++day, ++shown) {
        if (!lines.empty()) lines += "\n";
        lines += day->first + "   ROUND " + std::to_string(day->second.best);
    }
    days->text = std::move(lines);
}

}  // namespace records
