#pragma once
// A cleared run's own moment before the credits: what the run did (rounds, time played,
// monsters and bosses defeated, seeds earned) for a few seconds, then the credits roll.
// The credits object waits inactive until then.
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Text;
}

class ClearMoment : public eng::Component {
  public:
    eng::Text* Figures = nullptr;        // the run's figures, one a line
    eng::GameObject* Credits = nullptr;  // activated when the moment is over
    float seconds = 6;

    void Start() override;
    eng::Routine Hold();

    // "1:02:03" for an hour or more, else "2:03".
    static std::string Clock(double seconds);
    // The figures' lines, from RunFigures and the seeds this run earned.
    static std::string FiguresText();
};
