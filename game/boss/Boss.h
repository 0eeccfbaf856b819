#pragma once
// The boss body as the player's dash, beam and bullets see it: its kind, hit points, the
// hit flag that its own loop consumes, and its HP bar. The boss's routines, patterns and
// death are filled in with the boss rounds.
#include "engine/core/Component.h"

namespace eng {
class Animator;
class Image;
}  // namespace eng

class Boss : public eng::Component {
  public:
    int code = 0;  // boss kind: 0-6 or 9, per template
    eng::Animator* MyAni = nullptr;
    bool Jumped = false;    // set once its leap lands; read by the fire bomb
    static int GasBombCnt;  // gas bombs on the floor
    int HP = 20;
    float MAXHP = 20;
    static int bosscnt;  // living bosses
    bool isdead = false;
    bool isPushed = false;  // set by whoever hits the boss
    eng::Image* HPBar = nullptr;

    void Awake() override;
    // HP / MAXHP into the bar's fill; every attacker calls it after lowering HP.
    void RefreshHPBar();
};
