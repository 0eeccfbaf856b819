#pragma once
// A line strike: at its object's first frame it takes Damage from every monster
// and boss on a 30-unit line along the object's rotated -x axis (the way the
// weapon pictures point).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class playerbeam : public eng::Component {
  public:
    int Damage = 10;
    eng::Vec2 Direction;  // a struck monster is pushed against it

    void Start() override;
};
