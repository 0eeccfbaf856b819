#pragma once
// The queen's beam: turns its own object slowly about its centre so that the beam holder,
// its child 0, circles at 7 to 9 units; every 5.55 to 7.77 s it holds still, charges the
// holder and fires the holder's beam 0.51 s later. What the beam does to the player is the
// beam's own business.
#include "engine/core/Component.h"

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

class QueenMob : public eng::Component {
  private:
    eng::Animator* BeamAni = nullptr;  // the beam: child 0 of the holder
    eng::Animator* MyAni = nullptr;    // the holder
    eng::Transform* BeamT = nullptr;   // the holder
    eng::SpriteRenderer* BeamSR = nullptr;

  public:
    void Start() override;
    void BeamShot();

    // The holder's distance from the centre at a sweep angle (degrees).
    static float HolderDistance(float degree);
    // Whether the holder's picture is flipped at a sweep angle, so it is never upside down.
    static bool HolderFlipped(float degree);

  private:
    eng::Routine DoMyWork();
};
