#pragma once
// The regular monster. Every monster is made from the one monster template and turned into
// one of twenty kinds by Setting(code); its action loop walks it to the player, fills its
// attack gauge in reach and attacks with its kind's pattern. Struck and pushed by the
// player, it dies by losing its health or by falling off the floor, counts the kill, pays
// seeds and, at the round's last kill, decides what comes next.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/common/Hit.h"
#include "game/monsters/Whattodo.h"

namespace eng {
class Animator;
class SpriteRenderer;
class Rigidbody2D;
class Image;
}  // namespace eng

class MobWeapon;

class Mob : public Strikable {
  public:
    using Whattodo = ::Whattodo;

  private:
    int freezeMoment = 40;

  public:
    int AttackGauge = 0;

  private:
    Whattodo code = Whattodo::평상;
    eng::Animator* MyAni = nullptr;
    eng::Transform* MCT = nullptr;
    eng::Transform* MyTransform = nullptr;
    eng::SpriteRenderer* MySR = nullptr;
    eng::Rigidbody2D* MyRB = nullptr;

  public:
    float RangeThreshold = 0;
    eng::Transform* ShadowT = nullptr;

  private:
    float atkRange = 1;

  public:
    eng::Template Ball;

  private:
    bool isDead = false;

  public:
    eng::Image* HPFillAmt = nullptr;
    eng::Template DeathEffect;
    static std::vector<std::map<std::string, nlohmann::ordered_json>> Data;
    bool isPushed = false;

  private:
    bool donttouch = false;

  public:
    float MoveAMTConstant = 0;
    bool isHavingWeapon = false;
    eng::Transform* WeaponT = nullptr;
    MobWeapon* MW = nullptr;
    eng::Image* attackGaugeBar = nullptr;
    static float allstoptime;

  private:
    bool EnemyDetected = false;

  public:
    int HP = 1;

  private:
    float conflictforce = 0.1f;
    eng::Quat Right = eng::Quat::Euler(0, 180, 0);
    eng::Quat Left = eng::Quat::Euler(0, -180, 0);

  public:
    float PauseTime = 0;

  private:
    eng::Vec2 Orientation;

  public:
    eng::Transform* CanvasT = nullptr;
    float pullpower = 1;

  private:
    bool isMoving = true;

  public:
    bool rolling = false;
    int MyCode = 0;

  private:
    int maxHP = 0;
    bool isDduldead = false;
    float sizeconstant = 0.5f;
    bool hasSummonedMinislime = false;
    eng::Vec2 TempVec;
    int AttackGaugeThreshold = 100;

  public:
    // The monster's private state, for the console and tests to read (the monster alone
    // writes it).
    struct Inspect {
        int freezeMoment;
        Whattodo code;
        float atkRange;
        bool isDead;
        bool donttouch;
        bool EnemyDetected;
        float conflictforce;
        eng::Vec2 Orientation;
        bool isMoving;
        int maxHP;
        bool isDduldead;
        float sizeconstant;
        bool hasSummonedMinislime;
        eng::Vec2 TempVec;
        int AttackGaugeThreshold;
    };
    Inspect inspect() const {
        return {freezeMoment,
                code,
                atkRange,
                isDead,
                donttouch,
                EnemyDetected,
                conflictforce,
                Orientation,
                isMoving,
                maxHP,
                isDduldead,
                sizeconstant,
                hasSummonedMinislime,
                TempVec,
                AttackGaugeThreshold};
    }

    void Setting(int code);
    void RefreshHPBar(bool isImmediate);
    bool isSliding() const;
    void ConflictStart();
    eng::Routine Conflict();
    eng::Routine Attacked();
    void SetPushedToTrue();
    bool Takes(HitBy by) const override;
    bool TakeHit(const Hit& hit, eng::Rigidbody2D* body) override;
    int CalculateAddNum() const;

    void Start() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnCollisionStay2D(const eng::Collision2D& collision) override;

  private:
    eng::Routine DoMyWork();
    void Move(eng::Vec2 vec);
    void CheckDeathPos();
    void DdulDead();
    // The credits' countdown; it runs on an object of its own (BeginEnding), so that a
    // monster removed at once by its last kill still reaches the credits.
    static eng::Routine Ending();
    void BeginEnding();
    void RoundEnd();  // the next step after the round's last kill
    void Touch(eng::GameObject* playerObject);
    void TakeDash(const Hit& hit, eng::Rigidbody2D* body);
    void Split();  // the big jelly's three parts
    // Right: the body turned to face +x (mirrored); otherwise as drawn, facing -x.
    void Face(bool right);
    void AimWeapon(eng::Vec2 aim);

    // Attacks.
    void Attack(eng::Vec2 vec);
    void AttackEnd();
    void SkillEnd();
    eng::Routine Balls();
    eng::Routine ForwardBack();
    eng::Routine Hole();
    eng::Routine CryWarriorAttack();
    eng::Routine SharkTooth();
    void SetBoxTrigger(bool trigger);
};
