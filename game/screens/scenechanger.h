#pragma once
// The credits: the text rises from black to white, stays a while, gives way to "THE END."
// and the lobby follows.
#include "engine/core/Component.h"

namespace eng {
class Text;
}

class scenechanger : public eng::Component {
  public:
    eng::Text* Text = nullptr;

    void Start() override;
    eng::Routine ShowCredit();
};
