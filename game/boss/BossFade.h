#pragma once
// A fallen boss sinks and fades over the moment before it is removed, rather than
// vanishing from one frame to the next.
#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

class Boss;

class BossFade : public eng::Component {
  public:
    eng::SpriteRenderer* picture = nullptr;  // editor: the boss's picture
    float seconds = 0.33f;                   // the boss's removal delay

    void Start() override;
    void LateUpdate() override;

  private:
    Boss* boss_ = nullptr;
    float gone_ = 0;  // seconds since its death
};
