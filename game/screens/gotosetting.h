#pragma once
// The result screen's component: the round reached (or "CLEAR") and the seeds earned in
// the run; it holds the game while it is shown. The run-wide values it owns are statics,
// because monsters, bosses and the saved game count seeds into them before the screen
// itself exists.
#include "engine/core/Component.h"

namespace eng {
class Text;
}

class gotosetting : public eng::Component {
  public:
    static bool isEnding;  // the run was cleared (the final boss fell)
    eng::Text* Seed = nullptr;
    eng::Text* Stage = nullptr;
    static int SeedCnt;  // seeds earned in this run

    // Each time the screen is shown: hold the game and fill the labels.
    void OnEnable() override;
    // The screen's button: the credits after a cleared run, else the lobby.
    void GotoSetting();
};
