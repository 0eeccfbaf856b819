#pragma once
// The weapon-slot swap button's component. Its flag is shared from the start: the run's
// set-up and the weapon pick read and write it before the button exists.
#include "engine/core/Component.h"

class Swap : public eng::Component {
  public:
    static bool isZero;  // the player holds the weapon of slot 0
};
