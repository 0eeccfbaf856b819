#pragma once
// A boss's fireball: flies along the rotation its creator gives it, throws and hurts the
// player on touch and vanishes; on its way it sets off the gas bombs it passes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Fireball : public eng::Component {
  public:
    std::string thrower;  // who threw it (HitSource.h's names), set by the creator
    eng::Quat Rotation;   // set by the creator right after creation
    eng::Transform* MyTR = nullptr;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

  private:
    bool CheckPos() const;
};
