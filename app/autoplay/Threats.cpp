#include "app/autoplay/Threats.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

namespace {

constexpr float kCrowdReach = 2.6f;
constexpr float kGaugeReach = 3.3f;  // a monster's gauge fills only this close
constexpr float kKnockWatch = 4.5f;  // foes this close may reach the character soon
constexpr int kFanThrower = 5;
constexpr float kFanSpeed = 18.0f;    // units a second
constexpr int kFanPassing = 6;        // frames a fan's five shots take to pass the character
constexpr float kShotWarning = 0.8f;  // seconds ahead a shot counts as coming
constexpr float kShotWidth = 0.75f;   // how close its line passes to count as a hit

// A foe whose gauge fills within reach strikes when it is full: a few frames before is the
// moment to act. Bosses give no gauge; their charge is their tell.
bool AboutToStrike(const Foe& foe, float distance) {
    if (foe.boss) {
        const eng::Vec2 toward = foe.velocity;
        return distance < 4.0f && (foe.attacking || toward.magnitude() > 5.0f);
    }
    if (!Charges(foe) || foe.staggered) return false;
    if (foe.attacking) return distance < LungeReach(foe);
    return !foe.recovering && distance < kGaugeReach && foe.gauge >= foe.gaugeFull - 6;
}

// How far a foe's touch throws the character: most knock it about a unit; the burster's
// pop throws it twice as far with no brake, and the ram's blow stuns it where it lands.
float KnockOf(const Foe& foe) {
    if (foe.boss) return 2.5f;
    switch (foe.kind) {
        case 11:
            return 2.3f;
        case 9:
        case 15:
            return 1.8f;
        default:
            return 1.1f;
    }
}

}  // namespace

bool ThrowsFans(const Foe& foe) {
    return !foe.boss && foe.kind == kFanThrower;
}

std::optional<int> FanArrival(const Foe& foe, float distance) {
    if (!foe.fanIn) return std::nullopt;
    // The shots leave a unit out from the thrower.
    const float flight = std::max(distance - 1.0f, 0.0f) * 60.0f / kFanSpeed;
    const int arrives = *foe.fanIn + static_cast<int>(std::ceil(flight));
    if (arrives < -kFanPassing) return std::nullopt;
    return arrives;
}

bool Charges(const Foe& foe) {
    return foe.boss || (foe.kind != 1 && foe.kind != 4 && foe.kind != 18);
}

float LungeReach(const Foe& foe) {
    // The lunge's impulse by kind (step x strength x 400), and what it carries against the
    // monster's damping: about a sixth of it, and the two bodies' half widths.
    static constexpr float kLunge[20] = {8,  0,     16, 21, 0,  12, 12,    8,  8, 8,
                                         20, 11.2f, 30, 24, 24, 24, 28.8f, 12, 0, 8};
    if (foe.boss) return 4.0f;
    const float impulse = foe.kind >= 0 && foe.kind < 20 ? kLunge[foe.kind] : 8;
    return impulse / 6 + 0.8f;
}

Threats ReadThreats(const ArenaView& view) {
    Threats t;
    const eng::Vec2 me = view.me.at;
    float strikeDistance = 1e9f;
    eng::Vec2 crowdSum;
    for (const Foe& f : view.foes) {
        const float d = eng::Vec2::Distance(f.at, me);
        if (d < kCrowdReach + (f.boss ? 1.0f : 0.0f)) {
            ++t.crowd;
            crowdSum += f.at;
        }
        if (d < kKnockWatch) t.knock = std::max(t.knock, KnockOf(f));
        const std::optional<int> fan = FanArrival(f, d);
        if (fan && (!t.fan || *fan < t.fanArrives)) {
            t.fan = &f;
            t.fanArrives = *fan;
        }
        if (AboutToStrike(f, d) && d < strikeDistance) {
            strikeDistance = d;
            t.strike = &f;
        }
    }
    if (t.crowd > 0) t.crowdAt = crowdSum / static_cast<float>(t.crowd);

    for (const Shot& s : view.shots) {
        const float speed2 = s.velocity.sqrMagnitude();
        if (speed2 < 0.25f) continue;
        const eng::Vec2 d = me - s.at;
        const float when = eng::Vec2::Dot(d, s.velocity) / speed2;
        if (when < 0 || when > kShotWarning) continue;
        if ((d - s.velocity * when).magnitude() > kShotWidth) continue;
        if (!t.shotComing || when < t.shotSeconds) {
            t.shotComing = true;
            t.shotSeconds = when;
            t.shotHeading = s.velocity.normalized();
        }
    }
    return t;
}

}  // namespace autoplay
