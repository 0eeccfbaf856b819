#pragma once
// How the result screen frames the end of a run, each time it is shown: a fallen player's
// "GAME OVER" with the continue offer and the way back to the lobby, or a cleared run's
// "CLEAR!" with the way on to the credits. A cleared run offers no continue: it would
// restart the last round with its bosses already gone.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Text;
}

class ResultHeading : public eng::Component {
  public:
    eng::Text* Title = nullptr;
    eng::Text* ButtonLabel = nullptr;
    eng::GameObject* ContinueButton = nullptr;
    eng::Color gameOverColor{1, 1, 1, 1};
    eng::Color clearColor{1, 1, 1, 1};

    void OnEnable() override;
};
