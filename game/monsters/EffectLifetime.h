#pragma once
// An effect that removes its own object a set time after its first frame.
#include "engine/core/Component.h"

class EffectLifetime : public eng::Component {
  public:
    float seconds = 1;

    void Start() override;
};
