#pragma once
// A gas bomb on the floor: goes off (an explosion two units below it) when a boss lands
// on it after a leap, which costs that boss 20 health points, or when a fireball passes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

class FireBomb : public eng::Component {
  public:
    eng::Template Explosion;  // editor: the explosion to create
    std::string thrower;      // who laid it (HitSource.h's names), passed to the explosion

  private:
    bool isExplosionOkay = false;

  public:
    void ExplosionReady();  // an event of the bomb's animation
    void OnTriggerStay2D(eng::Collider2D* other) override;

  private:
    void Explode(eng::Vec3 at);
};
