#pragma once
// A fallen boss sinks and fades over the moment before it is removed, rather than
// vanishing from one frame to the next; its HP bar goes at once, so the screen that may
// follow (a pick, the clear) shows no empty bar of a boss that is gone.
#include "engine/core/Component.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

class Boss;

class BossFade : public eng::Component {
  public:
    eng::SpriteRenderer* picture = nullptr;  // editor: the boss's picture
    eng::GameObject* bar = nullptr;          // editor: its HP bar's canvas
    float seconds = 0.33f;                   // the boss's removal delay

    void Start() override;
    void LateUpdate() override;

  private:
    Boss* boss_ = nullptr;
    float gone_ = 0;  // seconds since its death
};
