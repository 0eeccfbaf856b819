#pragma once
// The laser trap: a turret beside the arena. Its own animation calls StartBeam once per
// firing cycle; each cycle the turret takes a new aim within 40° either side, holds it
// for two seconds behind its caution mark (the Beam part), then shows the Laser, whose
// `beam` hurts for the moment of its flash.
#include "engine/core/Component.h"

namespace eng {
class Animator;
}

class lasertrap : public eng::Component {
  public:
    eng::GameObject* Beam = nullptr;   // the caution part: trigger "Beam" each cycle
    eng::GameObject* Laser = nullptr;  // the harmful beam

  private:
    eng::Animator* myAni = nullptr;  // bool "shoot"
    eng::Animator* LaserAni = nullptr;
    eng::Transform* myT = nullptr;

  public:
    void Start() override;
    // Animation event: one firing cycle.
    void StartBeam();
    eng::Routine NewShootManager();

    // The turret's aim: its angle about its own z axis, -180 to 180, whichever way it is
    // mirrored.
    float Tilt() const;

  private:
    void SetTilt(float deg);
};
