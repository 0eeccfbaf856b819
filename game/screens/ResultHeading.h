#pragma once
// How the result screen frames the end of a run, each time it is shown: a fallen player's
// "GAME OVER" with the continue offer and the way back to the lobby, or a cleared run's
// "CLEAR" (in the round's place, with no heading) and the way on to the credits. A cleared
// run offers no continue: it would restart the last round with its bosses already gone.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

class ResultHeading : public eng::Component {
  public:
    eng::Text* Title = nullptr;
    eng::Text* ButtonLabel = nullptr;
    eng::GameObject* ContinueButton = nullptr;
    // "CLEAR" takes the place of the round number in a smaller size; the leaving button
    // moves to the middle when it is alone.
    eng::Text* Stage = nullptr;
    int roundSize = 0;
    int clearSize = 0;
    eng::RectTransform* LeaveButton = nullptr;
    eng::Vec2 besideContinue{0, 0};
    eng::Vec2 alone{0, 0};

    void OnEnable() override;
};
