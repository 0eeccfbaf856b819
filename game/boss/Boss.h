#pragma once
// The boss of a boss round. Its code picks its attack cycle (PatternLoop), how hard its
// rolling touch throws the player and what its death leads to: the next round, the queen
// or the clear. It keeps facing the player, reacts to hits, chases, leaps (code 0), is
// stopped at the edge of the safe zone and is beaten only by losing its hit points.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/common/Hit.h"

namespace eng {
class Animator;
class Image;
class Rigidbody2D;
}  // namespace eng

class Boss : public Strikable {
  private:
    eng::Vec2 Orientation;  // towards the player; the push of the rolling touch
    eng::Transform* MyTransform = nullptr;
    eng::Transform* MCT = nullptr;

  public:
    int code = 0;  // boss kind: 0-6 or 9, per template

  private:
    int Pattern = 0;

  public:
    eng::Animator* MyAni = nullptr;
    bool Jumped = false;  // set once its leap lands; read by the fire bomb
    // Element 0: the bullet (the gas bomb for code 0); element 1: code 0's fireball.
    std::vector<eng::Template> Auxillaries;
    static int GasBombCnt;  // gas bombs on the floor
    int HP = 20;
    float MAXHP = 20;
    float MoveAmt = 1;  // multiplier of the chase step

  private:
    bool iscontinue = true;

  public:
    static int bosscnt;  // living bosses

  private:
    float anglex = 0;  // aim flip: 0 or -180
    float anglez = 0;  // aim angle in degrees

  public:
    bool isdead = false;

  private:
    bool rolling = false;  // while set, a solid touch hurts the player

  public:
    bool isshielded = false;

  private:
    eng::Rigidbody2D* MyRB = nullptr;

  public:
    bool isPushed = false;  // set by whoever hits the boss

  private:
    bool isNotFalling = false;  // code 6's jump may cross the zone's edge
    bool StopFalling = false;

  public:
    eng::Image* HPBar = nullptr;

    bool Takes(HitBy by) const override;
    bool TakeHit(const Hit& hit, eng::Rigidbody2D* body) override;

    // The boss's private state, for the console and tests to read (the boss alone writes it).
    struct Inspect {
        eng::Vec2 Orientation;
        int Pattern;
        bool iscontinue;
        float anglex;
        float anglez;
        bool rolling;
        bool isNotFalling;
    };
    Inspect inspect() const {
        return {Orientation, Pattern, iscontinue, anglex, anglez, rolling, isNotFalling};
    }

    // A new play scene starts with no boss and no gas bomb, whatever the last run left.
    static void ResetCounters();

    void Start() override;
    void LateUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnCollisionStay2D(const eng::Collision2D& collision) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

    eng::Routine DoMyWork();
    eng::Routine CoolDown();
    eng::Routine GoToPlayer();
    eng::Routine SpeedDown();
    eng::Routine PatternLoop();
    eng::Routine WMF();

    void AttackedtoFalse();
    // HP / MAXHP into the bar's fill; every attacker calls it after lowering HP.
    void RefreshHPBar();
    void Dead();
    // Called by delayed calls of the patterns and by the bosses' animation events.
    void AttackEnd();
    void AttackEnd2();
    void rollingtotrue();
    // An animation event: one more spiral volley of eight bullets.
    void witchMobFire();

  private:
    eng::Vec2 DirectionToPlayer() const;
    void Face(bool right);
    void Touch(const eng::Collision2D& collision, bool begins);
    void KeepOnTheFloor();
    void RestartChase();
    void StopChase();

    // The pattern loop's pieces.
    eng::Routine Script(int V);
    eng::Routine Leap();
    eng::Routine FireballFan();
    eng::Routine BombCheck();
    eng::Routine GasBomb();
    eng::Routine Ring();
    eng::Routine RollingDash();
    eng::Routine ChargeOrBigShot();
    eng::Routine ThreeWebs();
    eng::Routine Dash();
    eng::Routine DoubleRing();
    eng::Routine JumpAndRecoil();
    eng::Routine DashAndSpike();
    void Aim(float offset);
    eng::GameObject* Shot(const eng::Template& projectile, float a);
    void RingOf8(const eng::Template& projectile);
    void DashImpulse(float k);
    void Halt();

    eng::Vec2 TempVec;  // code 6's jump
    eng::Vec2 tempvec;  // code 3's charge
};
