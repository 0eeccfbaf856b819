#pragma once
// Hides its object a set time (game time) after each showing: the beam picture and the
// shield's ongoing glow are shown by the character and put themselves away.
#include "engine/core/Component.h"

class SelfHide : public eng::Component {
  public:
    float seconds = 0.25f;

    void OnEnable() override;

  private:
    void Hide();
};
