#pragma once
// A player bullet like BulletType3 with half the push.
#include "engine/core/Component.h"

class BulletType4 : public eng::Component {
  public:
    eng::Transform* MyTR = nullptr;

  private:
    bool Poped = false;

  public:
    float myspeed = 0.3f;
    int damage = 1;
    float pullpowermultiplier = 1;  // read by nothing

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  private:
    bool CheckPos() const;
};
