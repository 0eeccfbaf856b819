#pragma once
// Gives a stick its role each time it is enabled: the attack stick gets the aim pivot,
// the move stick gets the character.
#include "engine/core/Component.h"

class changemyrotation;
class MoveCharacter;

class JoyStickInfo : public eng::Component {
  public:
    bool isAttack = false;
    changemyrotation* CMR = nullptr;
    MoveCharacter* MC = nullptr;

    void OnEnable() override;
};
