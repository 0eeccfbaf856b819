#include "app/autoplay/AttackChoice.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/Footing.h"

namespace autoplay {

namespace {

constexpr float kGunDistance = 3.9f;  // guns stand this far from the nearest foe
constexpr float kGunReach = 7.0f;
constexpr float kBeamReach = 9.0f;
constexpr float kDashEndMargin = 0.9f;  // a missed dash stops this far inside the rim
constexpr float kMobBody = 0.5f;        // centre distance at which a dash meets a monster
constexpr float kBossBody = 1.3f;
constexpr float kMobContact = 0.9f;       // where a dash that strikes a monster stops, short of it
constexpr float kBossContact = 1.2f;      // and a boss
constexpr float kStrikeEndMargin = 0.5f;  // and its recoil then carries the character back
constexpr float kStandingReachMargin = 1.6f;
constexpr float kFinishSpare = 0.3f;  // a throw that lands this close to the rim is a fall
constexpr float kStillSpeed = 1.0f;   // units a second: slower than this, a target stays put
constexpr int kSpitter = 1;           // the monster kind that stands and shoots

const Foe* Nearest(const ArenaView& view) {
    const Foe* best = nullptr;
    float bestDistance = 1e9f;
    for (const Foe& f : view.foes) {
        const float d = eng::Vec2::Distance(f.at, view.me.at);
        if (d < bestDistance) {
            bestDistance = d;
            best = &f;
        }
    }
    return best;
}

// A dash target is worth more the nearer the rim it stands (a shove may finish it), the
// nearer it is, and the more it is about to strike (a dash into it takes its gauge away).
const Foe* BestDashTarget(const ArenaView& view, const Threats& threats, long long lastTarget) {
    const Foe* best = nullptr;
    float bestScore = -1e9f;
    for (const Foe& f : view.foes) {
        float score = DistanceFromCentre(f.at) * 0.7f - eng::Vec2::Distance(f.at, view.me.at);
        if (&f == threats.strike) score += 1.5f;
        if (f.id == lastTarget) score += 0.8f;
        if (f.boss) score -= 1.0f;
        if (f.kind == kSpitter && !f.boss) score += 2.0f;  // it shoots for as long as it stands
        if (score > bestScore) {
            bestScore = score;
            best = &f;
        }
    }
    return best;
}

// A dash along `aim` for `travel` units runs into a shot in flight: a dashing character is
// hit like a walking one, and cannot step aside. The dash lasts 18 frames, braking a tenth a
// frame.
bool RunsIntoAShot(const ArenaView& view, eng::Vec2 aim, float travel) {
    constexpr int kDashFrames = 18;
    constexpr float kBrake = 0.9f;
    constexpr float kHitWidth = 0.6f;
    const float whole = 1 - std::pow(kBrake, static_cast<float>(kDashFrames));
    for (const Shot& s : view.shots) {
        if (s.velocity.sqrMagnitude() < 0.25f) continue;
        for (int k = 1; k <= kDashFrames; ++k) {
            const float done = (1 - std::pow(kBrake, static_cast<float>(k))) / whole;
            const eng::Vec2 me = view.me.at + aim * (travel * done);
            const eng::Vec2 shot = s.at + s.velocity * (static_cast<float>(k) / 60.0f);
            if (eng::Vec2::Distance(me, shot) < kHitWidth) return true;
        }
    }
    return false;
}

eng::Vec2 ClampInside(eng::Vec2 at, float radius) {
    const eng::Vec2 out = at - kArenaCentre;
    return out.magnitude() > radius ? kArenaCentre + out.normalized() * radius : at;
}

// The blow takes the last of its health, or throws it past the rim (a monster's feet are
// `size` below its middle, and it falls once they leave the disc around the origin).
bool Finishes(const Me& me, const Foe& t, eng::Vec2 aim) {
    if (static_cast<float>(t.hp) <= me.dashDamage) return true;
    const eng::Vec2 landing = t.at + aim * (me.shove / std::max(t.mass, 0.5f));
    return (landing - eng::Vec2{0, t.size}).magnitude() > kArenaRadius - kFinishSpare;
}

AttackPlan DashPlan(const ArenaView& view, const Threats& threats, const SkillProfile& skill,
                    const Manner& manner, long long lastTarget) {
    const Me& me = view.me;
    AttackPlan plan;
    plan.target = skill.picksTargets ? BestDashTarget(view, threats, lastTarget) : Nearest(view);
    const Foe& t = *plan.target;
    const eng::Vec2 to = t.at - me.at;
    const float distance = to.magnitude();
    plan.aim = to.normalized();
    const bool enoughStamina = me.stamina >= static_cast<float>(me.staminaPerAttack);
    if (!skill.picksTargets) {
        plan.standAt = t.at;
        plan.strike = enoughStamina && distance < me.dashLength;
        return plan;
    }
    // A dash strikes once the bodies touch: about half a unit before the centres meet.
    const float reach = me.dashLength + (t.boss ? kBossBody : kMobBody);
    const float standoff = std::min(manner.standoff, reach * 0.75f) + (t.boss ? 0.8f : 0.0f);
    // A foe that stands still by the rim is only reached from near it: with nobody else
    // close, the character may go that far for it.
    // In a round that drags, one that merely keeps still counts as standing: most of the time
    // it is still there when the dash arrives.
    const bool still = t.velocity.magnitude() < kStillSpeed && !t.attacking;
    const bool stays = t.standing || (manner.bold && still);
    const float limit =
        stays && threats.crowd <= 1 ? kArenaRadius - kStandingReachMargin : SafeRadius(threats);
    plan.standAt = ClampInside(t.at + (kArenaCentre - t.at).normalized() * standoff, limit);
    plan.roam = limit;
    // Keep a dodge in hand in a crowd, unless this dash is a counter or may finish it.
    const float outFromCentre = DistanceFromCentre(t.at);
    const bool finishing = !t.boss && Finishes(me, t, plan.aim);
    const bool counter = &t == threats.strike;
    const float reserve =
        !counter && !finishing && !manner.bold ? StaminaReserve(me, threats) : 0.0f;
    plan.reserve = reserve;
    const bool outward =
        outFromCentre < 1.2f || eng::Vec2::Dot(plan.aim, (t.at - kArenaCentre).normalized()) > 0.2f;
    const bool inReach = distance < reach;
    // A dash that strikes stops at its target; one that misses runs its whole length. Only
    // a target that stands where it is (a standing kind, or one reeling from a blow) is sure
    // to be struck, and not while a shove still carries it off.
    const bool sureHit = (stays || t.staggered) && t.velocity.magnitude() < kStillSpeed;
    const float contact = t.boss ? kBossContact : kMobContact;
    const float travel =
        sureHit ? std::clamp(distance - contact, 0.0f, me.dashLength) : me.dashLength;
    const bool endsOnFloor =
        OnFloor(me.at + plan.aim * travel, sureHit ? kStrikeEndMargin : kDashEndMargin);
    // A blow that shoves outwards (or finishes the foe, or meets its strike, or lands on a
    // boss) is worth its stamina.
    const bool worth = outward || finishing || counter || t.boss || manner.impatient;
    plan.strike = me.stamina >= static_cast<float>(me.staminaPerAttack) + reserve && inReach &&
                  endsOnFloor && worth && !RunsIntoAShot(view, plan.aim, travel);
    return plan;
}

AttackPlan GunPlan(const ArenaView& view, const Threats& threats, const SkillProfile& skill) {
    const Me& me = view.me;
    AttackPlan plan;
    const Foe* nearest = Nearest(view);
    plan.target = nearest;
    const eng::Vec2 to = nearest->at - me.at;
    const float distance = to.magnitude();
    plan.aim = to.normalized();
    if (!skill.picksTargets) {
        plan.standAt = distance > kGunDistance ? nearest->at : me.at;
    } else {
        // Back off from the nearest foe towards the middle, never past the safe radius.
        const eng::Vec2 away = (me.at - nearest->at).normalized();
        const eng::Vec2 home = (kArenaCentre - me.at) * 0.35f;
        eng::Vec2 goal = me.at;
        if (distance < kGunDistance)
            goal = me.at + away * (kGunDistance - distance) + home;
        else if (distance > kGunDistance + 1.5f)
            goal = me.at + plan.aim * 0.8f + home;
        else
            goal = me.at + home;
        plan.standAt = ClampInside(goal, SafeRadius(threats));
    }
    const bool enoughStamina = me.stamina >= static_cast<float>(me.staminaPerAttack);
    if (me.charges) {
        plan.charge = true;
        plan.strike = me.charged && distance < kBeamReach;
    } else {
        plan.strike = enoughStamina && !me.outOfShots && distance < kGunReach;
    }
    return plan;
}

}  // namespace

float StaminaReserve(const Me&, const Threats&) {
    return 1.0f;
}

bool IsGun(int weaponKind) {
    return weaponKind == 3 || weaponKind == 4 || weaponKind == 6 || weaponKind == 7;
}

AttackPlan ChooseAttack(const ArenaView& view, const Threats& threats, const SkillProfile& skill,
                        const Manner& manner, long long lastTarget) {
    if (view.foes.empty()) {
        AttackPlan idle;
        idle.standAt = kArenaCentre;
        return idle;
    }
    return IsGun(view.me.weaponKind) ? GunPlan(view, threats, skill)
                                     : DashPlan(view, threats, skill, manner, lastTarget);
}

}  // namespace autoplay
