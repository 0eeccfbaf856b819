#include "app/autoplay/Footing.h"

#include <algorithm>

namespace autoplay {

namespace {

constexpr float kCalmMargin = 2.3f;     // from the rim with nobody close
constexpr float kMarginPerFoe = 0.45f;  // more for each foe close by
constexpr float kLeastSafeRadius = 2.5f;
constexpr float kKnockSpare = 0.9f;    // beyond the furthest knock close by
constexpr float kCostlyInside = 0.5f;  // this near the safe radius a knock is dangerous
constexpr float kPinnedPast = 0.3f;    // this far past the safe radius a crowd inside pins

eng::Vec2 Perpendicular(eng::Vec2 v) {
    return {-v.y, v.x};
}

}  // namespace

float DistanceFromCentre(eng::Vec2 at) {
    return eng::Vec2::Distance(at, kArenaCentre);
}

float SafeRadius(const Threats& threats) {
    const float margin = std::max(kCalmMargin, threats.knock + kKnockSpare) +
                         kMarginPerFoe * static_cast<float>(threats.crowd);
    return std::max(kLeastSafeRadius, kArenaRadius - margin);
}

bool Pinned(const ArenaView& view, const Threats& threats) {
    const eng::Vec2 me = view.me.at;
    if (threats.crowd == 0 || DistanceFromCentre(me) < SafeRadius(threats) + kPinnedPast)
        return false;
    const eng::Vec2 inward = (kArenaCentre - me).normalized();
    for (const Foe& f : view.foes) {
        const eng::Vec2 to = f.at - me;
        if (to.magnitude() < 2.4f && eng::Vec2::Dot(to.normalized(), inward) > 0.3f) return true;
    }
    return false;
}

eng::Vec2 BreakAway(const ArenaView& view, const Threats& threats, int side) {
    const eng::Vec2 me = view.me.at;
    const eng::Vec2 inward = (kArenaCentre - me).normalized();
    eng::Vec2 across = Perpendicular(inward);
    if (threats.crowd > 0) {
        // Step to the side the crowd is not on.
        const float lean = eng::Vec2::Dot(threats.crowdAt - me, across);
        if (lean > 0.05f)
            across = -across;
        else if (lean > -0.05f && side < 0)
            across = -across;
    } else if (side < 0) {
        across = -across;
    }
    return (across + inward * 0.6f).normalized();
}

bool HitCostly(const Me& me, const Threats& threats) {
    return me.shield == 0 || DistanceFromCentre(me.at) > SafeRadius(threats) - kCostlyInside;
}

bool KnockThrowsOff(const Me& me, const Threats& threats) {
    return DistanceFromCentre(me.at) + threats.knock > kArenaRadius - kKnockSpare;
}

bool OnFloor(eng::Vec2 at, float margin) {
    return DistanceFromCentre(at) < kArenaRadius - margin;
}

}  // namespace autoplay
