#pragma once
// A solid hazard body: touching it costs the player a point and knocks the player toward
// the centre of the floor, whichever side the touch came from.
#include "engine/core/Component.h"

class GunCollider : public eng::Component {
  public:
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};
