#pragma once
// The gun flower: it stands at the arena's centre, turns to a new heading, glows for half a
// second and fires a bullet outward along its up direction; then again, for as long as it
// is enabled.
#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace eng {
class Animator;
}

class Gunflower : public eng::Component {
  private:
    eng::Animator* Anim = nullptr;  // bool "shoot"
    eng::Transform* myT = nullptr;

  public:
    eng::Template Ball;  // the bullet, with BulletType2

    void OnEnable() override;
    eng::Routine GunFlower();
};
