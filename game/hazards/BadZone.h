#pragma once
// A short-lived hazard area: harmless until its animation tags it "BadZone" (SetBadzone),
// and gone one second of game time after its first frame.
#include "engine/core/Component.h"

class BadZone : public eng::Component {
  public:
    void Start() override;
    void SetBadzone();
};
