#include "app/autoplay/Steering.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/Footing.h"
#include "app/autoplay/Threats.h"

namespace autoplay {

namespace {

constexpr int kDirections = 24;
constexpr float kStep = 0.9f;           // how far ahead each step is judged
constexpr float kReach = 3.25f;         // inside this a foe's gauge fills
constexpr float kBodies = 1.0f;         // closer than this a foe stands in the way
constexpr float kRoomWanted = 4.5f;     // keeping away: more room than this is worth no more
constexpr float kBeamClearance = 0.8f;  // from a laser's edge
constexpr float kRimNoGo = 1.0f;        // from the rim
constexpr float kShotLookAhead = 0.7f;  // seconds of a shot's flight worth stepping out of
// A step into a shot's path costs about a point of health or a dodge: worth more than the
// ground it gains, and kept a body's width clear of.
constexpr float kShotClearance = 1.2f;
constexpr float kShotWeight = 8.0f;

float Score(const ArenaView& view, float safeRadius, eng::Vec2 goal, bool keepAway,
            long long target, eng::Vec2 at) {
    const eng::Vec2 me = view.me.at;
    float score = 0;
    if (!keepAway) score += 2.0f * (eng::Vec2::Distance(goal, me) - eng::Vec2::Distance(goal, at));
    float room = kRoomWanted;
    for (const Foe& f : view.foes) {
        const float d = eng::Vec2::Distance(f.at, at);
        const float body = f.boss ? kBodies + 0.8f : kBodies;
        if (d < body) score -= 4.0f * (body - d);
        room = std::min(room, d - (f.boss ? 1.0f : 0.0f));
        // A full gauge within reach is a strike about to land.
        if (f.id != target && Charges(f) && d < kReach &&
            (f.attacking || f.gauge >= f.gaugeFull * 3 / 4))
            score -= 3.0f * (kReach - d);
    }
    if (keepAway) score += 1.5f * std::max(room, 0.0f);
    const float r = DistanceFromCentre(at);
    if (r > safeRadius) score -= 5.0f * (r - safeRadius);
    // Nothing is worth a step this close to the rim: no foe's reach, no shot.
    if (r > kArenaRadius - kRimNoGo) score -= 60.0f * (r - kArenaRadius + kRimNoGo);
    for (const Spot& s : view.hazards) {
        const float d = eng::Vec2::Distance(s.at, at);
        if (d < s.radius + 0.5f) score -= 6.0f * (s.radius + 0.5f - d);
    }
    // A shot's path over the next moment: a step off it saves a hit and a stamina point.
    for (const Shot& shot : view.shots) {
        const float speed = shot.velocity.magnitude();
        if (speed < 0.5f) continue;
        const eng::Vec2 along = shot.velocity / speed;
        const float ahead = eng::Vec2::Dot(at - shot.at, along);
        if (ahead < 0 || ahead > speed * kShotLookAhead) continue;
        const float off = eng::Vec2::Distance(at, shot.at + along * ahead);
        if (off < kShotClearance) score -= kShotWeight * (kShotClearance - off);
    }
    for (const Beam& b : view.beams) {
        const float t = std::clamp(eng::Vec2::Dot(at - b.from, b.along), 0.0f, b.length);
        const float off = eng::Vec2::Distance(at, b.from + b.along * t);
        const float clear = b.halfWidth + kBeamClearance;
        if (off < clear) score -= 20.0f * (clear - off);
    }
    return score;
}

}  // namespace

eng::Vec2 ChooseStep(const ArenaView& view, float safeRadius, eng::Vec2 goal, bool keepAway,
                     long long target) {
    const eng::Vec2 me = view.me.at;
    // Wind carries the character sideways: each step is judged where it will end up.
    const eng::Vec2 drift{view.wind * 0.4f, 0};
    eng::Vec2 best;
    float bestScore = Score(view, safeRadius, goal, keepAway, target, me + drift);
    for (int k = 0; k < kDirections; ++k) {
        const float a = static_cast<float>(k) * 6.2831853f / kDirections;
        const eng::Vec2 dir{std::cos(a), std::sin(a)};
        const float s = Score(view, safeRadius, goal, keepAway, target, me + dir * kStep + drift);
        if (s > bestScore + 0.05f) {
            bestScore = s;
            best = dir;
        }
    }
    return best;
}

}  // namespace autoplay
