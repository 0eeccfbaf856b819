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
    int TheEndFontSize = 0;  // the size "THE END." is shown in; 0 keeps the credits' size

    void Start() override;
    eng::Routine ShowCredit();
};
