#pragma once
// The force-quit panel's reason: a run is saved at its save points, and this one can be
// saved from the round it names; the day's run is never saved.
#include "engine/core/Component.h"

namespace eng {
class Text;
}

class ForceQuitReason : public eng::Component {
  public:
    eng::Text* text = nullptr;
    eng::Text* title = nullptr;

    void OnEnable() override;

    // The first round in which the save button writes the saved game.
    static int FirstSaveRound();
};
