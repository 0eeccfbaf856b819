#pragma once
// The aim pivot on the character's weapon: eases the weapon towards the aim rotation that
// the attack stick writes, and takes the weapon animations' charge and reload events.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Animator;
}

class MoveCharacter;

class changemyrotation : public eng::Component {
  public:
    // The aim rotation; kept for the whole program, so a new play scene starts with it.
    static eng::Quat CursorPos;

  private:
    eng::Transform* MyTransform = nullptr;
    eng::Animator* MA = nullptr;
    MoveCharacter* MC = nullptr;

  public:
    void Awake() override;
    void Update() override;
    void SetRotation();
    // Animation events: the end of the charge animation and of the reload animation.
    void Charged();
    void Reloaded();
};
