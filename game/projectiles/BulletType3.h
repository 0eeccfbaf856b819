#pragma once
// The player's gun bullet: flies straight along its own x axis and, when it
// strikes a monster or a boss, takes health, pushes the body, pops and removes
// itself.
#include "engine/core/Component.h"

class BulletType3 : public eng::Component {
  public:
    eng::Transform* MyTR = nullptr;

  private:
    bool Poped = false;

  public:
    float myspeed = 0.3f;
    float pullpowermultiplier = 1;  // set by the gun; the bullet does not read it
    int damage = 1;

    bool poped() const { return Poped; }

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  private:
    bool CheckPos() const;
};

// The strike that the player's bullets share: damage with the damage bonus on a
// monster that still has health or on a boss, then a push of `pushFactor` along
// the bullet and its pop. Returns true when the bullet struck (it then sets
// `poped`).
bool PlayerBulletStrike(eng::Component& bullet, const eng::Collision2D& collision, int damage,
                        float pushFactor, bool& poped);
// One frame of a player bullet's flight along its own x axis (18 units/s at
// speed 0.3).
void PlayerBulletFly(eng::Transform& tr, float speed);
// The bullet has left the square |x| < 20, |y| < 20.
bool OutsideBulletSquare(const eng::Transform& tr);
