#pragma once
// The player character: health, shield and stamina rows, movement, the arena edge and
// zone penalties, death, and the actions started by the sticks and buttons (attack dash
// per weapon kind, dodge, shield, reload). Reached by everyone through MoveCharacter::MC.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/common/Hit.h"

namespace eng {
class SpriteRenderer;
class Rigidbody2D;
class Animator;
class Image;
}  // namespace eng

class MoveCharacter : public eng::Component {
  public:
    std::array<eng::Vec2, 4> directions{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
    float MoveCoefficient = 0;

  private:
    eng::SpriteRenderer* SR = nullptr;
    eng::Transform* MyTransform = nullptr;

  public:
    static MoveCharacter* MC;
    eng::SpriteRenderer* WeaponSR = nullptr;

  private:
    eng::Rigidbody2D* MyRb = nullptr;

  public:
    eng::Animator* MyAni = nullptr;
    eng::Animator* WeaponAni = nullptr;
    bool rolling = false;
    int HP = 3;
    int MaxHP = 3;
    int SP = 2;
    int MaxSP = 2;
    int MaxST = 3;
    float ST = 3;
    float staminagaugeplusbonus = 0;
    bool isAttacked = false;
    // What dealt the latest hit (HitSource's names) and how many hits the character took:
    // the built-in player's report reads them through the console's dump.
    std::string lastHitBy;
    int hitsTaken = 0;

  private:
    const eng::Color Cyan = eng::Color(0, 175 / 255.0f, 1, 1);
    const eng::Color Yellow = eng::Color(1, 241 / 255.0f, 0, 1);

  public:
    eng::GameObject* ShowmeWeaponInfoObject = nullptr;
    float conflictforce = 0.1f;
    bool isAvoiding = false;
    int code = 0;
    eng::Transform* ShieldT = nullptr;
    eng::SpriteRenderer* ShieldSR = nullptr;
    eng::Template AttackEffect;
    eng::Template ShieldEffect;
    eng::Template FireEffect;
    eng::Transform* WeaponT = nullptr;
    eng::GameObject* ShieldOngoingEffect = nullptr;
    eng::Animator* AttackedTeul = nullptr;
    int Resurrection = 0;
    static float gauge;
    bool ischarged = false;
    eng::Vec2 CursorPos;
    eng::Vec2 AttackPos;

  private:
    eng::Vec2 AttackingPos;

  public:
    std::array<eng::GameObject*, 20> HPBars{};
    std::array<eng::Image*, 20> HPBarsI{};
    std::array<eng::GameObject*, 8> STBars{};
    std::array<eng::Image*, 8> STBarsI{};

  private:
    float pullpower = 1;
    float RangePower = 1;
    int StaminaUsage = 1;
    int damagemultiplier = 1;
    int Damage = 10;

  public:
    uint32_t bulletcount = 0xFFFFFFFFu;
    bool isChargable = false;
    uint32_t mybullet = 0;

    // The weapon values that WeaponSetting applies and the dash uses, for the console
    // and tests to read (the character alone writes them).
    struct WeaponStats {
        int Damage;
        int StaminaUsage;
        float pullpower;
        float RangePower;
        int damagemultiplier;
        eng::Vec2 AttackingPos;
    };
    WeaponStats weaponStats() const {
        return {Damage, StaminaUsage, pullpower, RangePower, damagemultiplier, AttackingPos};
    }

    // Lifecycle.
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    // A contact's first step counts as one of the steps it lasts.
    void OnTriggerEnter2D(eng::Collider2D* other) override { OnTriggerStay2D(other); }
    void OnTriggerStay2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override {
        OnCollisionStay2D(collision);
    }
    void OnCollisionStay2D(const eng::Collision2D& collision) override;

    // Health, shield and stamina.
    // Every hurt names what dealt it (HitSource.h).
    void DecreaseHP(int Amt, const std::string& by);
    void Attacked(int Damage, const std::string& by);
    void AttackedEffect();
    void AttackedFalse();
    void ConflictStart();
    eng::Routine Conflict();
    void HPBarsRefresh();
    void BarsInit();
    void STBarsRefresh();
    eng::Routine BarsInitEvery1sec();
    void Dead();
    void Pause();
    void unPause();

    // Weapons and actions.
    void WeaponSetting(int Code);
    eng::Routine Roll(eng::Vec2 Attack);
    eng::Routine Avoid();
    eng::Routine Defence();
    void SetNormal();
    void Reload();
    void ReloadConfirm();

    // The Q shortcut through the weapon kinds, for developers: on in console runs only, so
    // that a player's hand on W and A never changes the weapon.
    static inline bool developerKeys = false;

  private:
    void ZonePenalty(const std::string& by);
    bool PunishedAlreadyBy(const eng::GameObject* hazard) const;

    // The hazards that have punished the character during their present contact. The
    // penalty puts it at the floor's centre, so a hazard that covers the centre (a hole dug
    // there) would otherwise punish it again every step until it died.
    std::vector<eng::Ref<eng::GameObject>> punishedBy_;
    void NoteHit(const std::string& by);
    void DashImpulse(eng::Vec2 Attack, float F);
    void FireBullet(eng::Vec3 CMRinverse, float spread, float pull, int damage);
    void BeamStrike(eng::Vec2 Attack, int u);
    void HitSpark();
    Hit DashBlow(float pushScale) const;
    void DashHitMob(Strikable& mob, eng::Rigidbody2D* body);
    void DashHitBoss(Strikable& boss, eng::Rigidbody2D* body);
};
