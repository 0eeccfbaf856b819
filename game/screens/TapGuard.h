#pragma once
// A screen's buttons take no taps for a moment after it opens, in real time: a tap that
// was meant for what the screen covers does not press one of them.
#include "engine/core/Component.h"

class TapGuard : public eng::Component {
  public:
    float seconds = 0.35f;

    void OnEnable() override;

  private:
    void SetButtons(bool interactable);
    eng::Routine Release(float wait);
};
