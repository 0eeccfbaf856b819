#pragma once
// The bullet of monsters, bosses and the gun flower: flies along its own x axis at
// myspeed x 60 units a second and hits the player once, without a push.
#include <string>

#include "engine/core/Component.h"

class BulletType2 : public eng::Component {
  public:
    eng::Transform* MyTR = nullptr;

  private:
    bool Poped = false;

  public:
    std::string thrower;  // who threw it (HitSource.h's names), set by the creator
    float myspeed = 0.3f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

  private:
    bool CheckPos() const;
};
