#pragma once
// The wind trap: a wind across the arena that starts at a random strength and sways
// between -2.7 and +2.7 over about 40 s. Its strength is shared from the start: the
// player's walk and dash and the monsters' steps read it whether or not a wind trap blows
// this round. The trap's particles drift with it, so the player sees which way it blows.
#include "engine/core/Component.h"

namespace eng {
class ParticleSystem;
}

class WindTrap : public eng::Component {
  public:
    static float windXinfluence;  // sideways strength, positive towards +x; 0 without wind

  private:
    eng::ParticleSystem* PS = nullptr;
    float angleR = 0;  // phase of the sway, radians

  public:
    void Start() override;
    void OnDestroy() override;
    eng::Routine myroutine();

  private:
    // Sets the wind: the particles' drift and the shared strength.
    void Blow(float w);
};
