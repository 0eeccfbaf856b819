#pragma once
// A short-lived hazard area: harmless until its animation tags it "BadZone" (SetBadzone),
// and gone one second of game time after its first frame.
#include <string>

#include "engine/core/Component.h"

class BadZone : public eng::Component {
  public:
    std::string thrower;  // who opened it (HitSource.h's names), set by the creator
    void Start() override;
    void SetBadzone();
};
