#pragma once
// What each kind's animator sets on the monster's object when it takes the kind's look:
// the solid box around the body, the shadow under the feet, the bars over the head and
// the hand that holds the weapon.
#include "engine/core/GameObject.h"

namespace content::mobart {

void ApplyLook(eng::GameObject& mob, int kind);

}  // namespace content::mobart
