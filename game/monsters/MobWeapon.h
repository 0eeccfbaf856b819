#pragma once
// The weapon an armed monster carries: while its lunge is under way, every new touch of
// the weapon's trigger on the player takes `damage` health points (shield untouched).
#include "engine/core/Component.h"

class MobWeapon : public eng::Component {
  public:
    bool Attacking = false;
    int damage = 0;  // editor value (the monster template sets it)

    void OnTriggerEnter2D(eng::Collider2D* other) override;
};
