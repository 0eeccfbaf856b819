#pragma once
// A gas bomb's explosion: when its animation calls Explode, a player within 2.25 units
// loses a point and is thrown away from it; the explosion goes 0.58 s later.
#include <string>

#include "engine/core/Component.h"

class Explosion : public eng::Component {
  public:
    std::string thrower;  // who laid the bomb (HitSource.h's names), set by the bomb
    void Explode();       // an event of the explosion's animation
};
