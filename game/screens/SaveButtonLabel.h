#pragma once
// The pause panel's save button says what a save keeps: the round of the run's last save
// point, which is where a continue starts (rounds played since are not kept); before the
// run may be saved, the round from which it may.
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Text;
}

class SaveButtonLabel : public eng::Component {
  public:
    eng::Text* label = nullptr;

    void OnEnable() override;

    // The label for the run as it stands.
    static std::string Current();
};
