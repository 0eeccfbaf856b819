/*
 * Fills in the run's figures once at start, holds them on screen for a set time, then hides its
 * own object and activates the credits.
 */
#include "game/screens/ClearMoment.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/rounds/RunFigures.h"
#include "game/screens/gotosetting.h"

void ClearMoment::Start() {
    // The time scale is program-wide, so a value left by an earlier screen would otherwise still
    // apply here.
    eng::Time::timeScale = 1;
    if (Figures) Figures->text = FiguresText();
    StartRoutine("Hold", Hold());
}

eng::Routine ClearMoment::Hold() {
    co_await eng::WaitSeconds(seconds);
    gameObject()->SetActive(false);
    if (Credits) Credits->SetActive(true);
}

std::string ClearMoment::Clock(double seconds) {
    // Fractions are dropped and anything not above zero counts as 0: 3723.9 becomes 3723 and shows
    // as 1:02:03, 125 shows as 2:05.
    const long total = seconds > 0 ? static_cast<long>(seconds) : 0;
    char text[32];
    if (total >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60,
                      total % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    return text;
}

std::string ClearMoment::FiguresText() {
    auto line = [](const char* caption, const std::string& value) {
        return std::string("<color=#B9C0E0>") + caption + "</color>   " + value + "\n";
    };
    std::string text = line("ROUNDS", std::to_string(RunFigures::rounds));
    text += line("TIME", Clock(RunFigures::seconds));
    text += line("MONSTERS DEFEATED", std::to_string(RunFigures::Monsters()));
    text += line("BOSSES DEFEATED", std::to_string(RunFigures::bosses));
    text += line("SEEDS EARNED", std::to_string(gotosetting::SeedCnt));
    // Each line ends in a newline; the last one is removed so the text has no empty line at its
    // end.
    text.pop_back();
    return text;
}
