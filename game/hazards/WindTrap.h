#pragma once
// The wind trap. Its strength is shared from the start: the player's walk and dash and
// the monsters' steps read it whether or not a wind trap blows this round.
#include "engine/core/Component.h"

class WindTrap : public eng::Component {
  public:
    static float windXinfluence;  // sideways strength, positive towards +x; 0 without wind
};
