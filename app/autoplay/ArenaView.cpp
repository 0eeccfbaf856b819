#include "app/autoplay/ArenaView.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/boss/Boss.h"
#include "game/hazards/BadZone.h"
#include "game/hazards/WindTrap.h"
#include "game/hazards/lasertrap.h"
#include "game/hazards/spikeTrap.h"
#include "game/monsters/Mob.h"
#include "game/player/Joystick.h"
#include "game/player/MoveCharacter.h"
#include "game/projectiles/BulletType2.h"
#include "game/projectiles/Explosion.h"
#include "game/projectiles/FireBomb.h"
#include "game/projectiles/Fireball.h"
#include "game/projectiles/bullet.h"
#include "game/rounds/GameManager.h"

namespace autoplay {

namespace {

// A dash that strikes nothing carries the character this far per unit of the weapon's
// dash factor: the impulse of 40 against the body's and the dash's own damping.
constexpr float kDashPerRange = 3.25f;
// A monster struck by a dash slides about this far per unit of the impulse on a body of
// mass 1, against its damping and the heavier damping of the knock.
constexpr float kShovePerImpulse = 0.105f;
// The boss that never walks: shoved to the edge, it stays there until beaten down.
constexpr int kStandingBoss = 5;
// The monster kind that dashes and then throws a fan of shots, a second and a half (and a
// frame or two of the waits' rounding) after the dash began.
constexpr int kFanThrower = 5;
constexpr int kFanFrame = 91;
constexpr int kFanFlight = 40;  // frames its shots stay in flight over the floor

eng::Vec2 Position(const eng::Component& c) {
    return eng::Vec2(c.transform()->position());
}

Me ReadMe(const MoveCharacter& mc) {
    Me me;
    me.at = Position(mc);
    if (auto* body = mc.GetComponent<eng::Rigidbody2D>()) me.velocity = body->velocity();
    me.hp = mc.HP;
    me.shield = mc.SP;
    me.stamina = mc.ST;
    me.weaponKind = mc.code % 10;
    const MoveCharacter::WeaponStats stats = mc.weaponStats();
    const GameManager* gm = GameManager::GM;
    me.dashLength = kDashPerRange * stats.RangePower * (gm ? gm->AtkRangeBonus + 1 : 1);
    me.dashDamage =
        static_cast<float>(stats.Damage * stats.damagemultiplier) * (gm ? gm->DamageBonus + 1 : 1);
    me.shove = kShovePerImpulse * 30 * stats.pullpower * (gm ? gm->PushBonus + 1 : 1);
    me.staminaPerAttack = stats.StaminaUsage;
    me.charges = mc.isChargable;
    me.charged = mc.ischarged;
    me.walking = mc.CursorPos.sqrMagnitude() > 0;
    me.dashing = mc.rolling;
    me.dodging = mc.isAvoiding;
    me.stunned = Joystick::Stun > 0;
    me.outOfShots = mc.mybullet == 0;
    me.hitsTaken = mc.hitsTaken;
    me.lastHitBy = mc.lastHitBy;
    return me;
}

}  // namespace

std::optional<ArenaView> ArenaReader::Read() {
    eng::Scene* scene = eng::Runtime::activeScene();
    MoveCharacter* mc = MoveCharacter::MC;
    if (!scene || scene->name() != "PlayScene" || !mc) return std::nullopt;

    ArenaView view;
    view.me = ReadMe(*mc);
    view.wind = WindTrap::windXinfluence;
    view.frozen = Mob::allstoptime > 0;

    std::unordered_map<long long, eng::Vec2> now;
    std::unordered_map<long long, int> attackAges;
    auto moved = [&](long long id, eng::Vec2 at) {
        now[id] = at;
        auto was = last_.find(id);
        return was == last_.end() ? eng::Vec2{} : (at - was->second) * 60.0f;
    };

    for (Mob* mob : scene->FindObjectsOfType<Mob>()) {
        const Mob::Inspect state = mob->inspect();
        if (state.isDead) continue;
        Foe f;
        f.id = static_cast<long long>(mob->gameObject()->id());
        f.at = Position(*mob);
        f.velocity = moved(f.id, f.at);
        f.kind = mob->MyCode;
        f.attacking = mob->rolling;
        f.gauge = mob->AttackGauge;
        f.hp = mob->HP;
        if (auto* body = mob->GetComponent<eng::Rigidbody2D>()) f.mass = body->mass;
        f.gaugeFull = state.AttackGaugeThreshold;
        f.recovering = state.freezeMoment > 0;
        f.staggered = mob->PauseTime > 0;
        f.standing = !state.isMoving;
        f.size = state.sizeconstant;
        if (f.kind == kFanThrower && f.recovering && f.gauge == 0) {
            // Its attack began when its gauge emptied into the dash; the fan follows.
            const auto was = attackAges_.find(f.id);
            const int age = attackAges[f.id] = was == attackAges_.end() ? 0 : was->second + 1;
            if (age <= kFanFrame + kFanFlight) f.fanIn = kFanFrame - age;
        }
        view.foes.push_back(f);
    }
    for (Boss* boss : scene->FindObjectsOfType<Boss>()) {
        if (boss->isdead) continue;
        Foe f;
        f.id = static_cast<long long>(boss->gameObject()->id());
        f.at = Position(*boss);
        f.velocity = moved(f.id, f.at);
        f.kind = boss->code;
        f.boss = true;
        f.hp = boss->HP;
        f.standing = boss->code == kStandingBoss;
        f.attacking = boss->inspect().rolling;
        view.foes.push_back(f);
    }
    auto shot = [&](const eng::Component& c) {
        const long long id = static_cast<long long>(c.gameObject()->id());
        const eng::Vec2 at = Position(c);
        view.shots.push_back({at, moved(id, at)});
    };
    for (bullet* b : scene->FindObjectsOfType<bullet>()) shot(*b);
    for (BulletType2* b : scene->FindObjectsOfType<BulletType2>()) shot(*b);
    for (Fireball* b : scene->FindObjectsOfType<Fireball>()) shot(*b);
    for (BadZone* z : scene->FindObjectsOfType<BadZone>())
        view.hazards.push_back({Position(*z), 1.3f});
    // A gas bomb is only floor until a fireball passes it or a boss lands on it from a leap;
    // kept off for good, it could wall off a foe that stands beside it.
    const bool bombsLive = scene->CountObjectsOfType<Fireball>() > 0 ||
                           std::any_of(view.foes.begin(), view.foes.end(),
                                       [](const Foe& f) { return f.boss && !f.standing; });
    if (bombsLive)
        for (FireBomb* b : scene->FindObjectsOfType<FireBomb>())
            view.hazards.push_back({Position(*b), 1.6f});
    for (Explosion* e : scene->FindObjectsOfType<Explosion>())
        view.hazards.push_back({Position(*e), 1.6f});
    for (spikeTrap* s : scene->FindObjectsOfType<spikeTrap>())
        view.hazards.push_back({Position(*s), 1.0f});
    for (lasertrap* trap : scene->FindObjectsOfType<lasertrap>()) {
        if (!trap->Laser) continue;
        // Its line is a danger from the caution mark to the flash; between shots it is floor.
        const auto* caution = trap->Beam ? trap->Beam->GetComponent<eng::Animator>() : nullptr;
        const bool warned = caution && caution->currentStateName() == "Caution";
        if (!warned && !trap->Laser->activeSelf()) continue;
        const auto* box = trap->Laser->GetComponent<eng::BoxCollider2D>();
        if (!box) continue;
        eng::Transform* t = trap->Laser->transform();
        const eng::Vec2 along = eng::Vec2(t->rotation() * eng::Vec3(1, 0, 0)).normalized();
        view.beams.push_back({eng::Vec2(t->position()), along, box->size.x, box->size.y * 0.5f});
    }
    last_ = std::move(now);
    attackAges_ = std::move(attackAges);
    return view;
}

}  // namespace autoplay
