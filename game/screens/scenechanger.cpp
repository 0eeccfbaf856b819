/*
 * Runs the credits as one coroutine, so its steps follow in written order; the fade counts frames,
 * the holds count game time.
 */
#include "game/screens/scenechanger.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void scenechanger::Start() {
    StartRoutine("ShowCredit", ShowCredit());
}

eng::Routine scenechanger::ShowCredit() {
    // The WaitSeconds calls below would not finish at a timeScale of 0.
    eng::Time::timeScale = 1;
    for (int i = 0; i < 120; ++i) {
        // Reaches 1 at i = 59; the other 60 frames hold full white.
        const float level = std::min(1.0f, static_cast<float>(i) / 59.0f);
        Text->color = eng::Color(level, level, level, 1);
        co_await eng::NextFrame();
    }
    co_await eng::WaitSeconds(3.5f);
    Text->text = "THE END.";
    if (TheEndFontSize > 0) Text->fontSize = TheEndFontSize;
    co_await eng::WaitSeconds(1.5f);
    eng::SceneManager::LoadScene("Setting");
}
