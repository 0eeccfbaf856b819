#pragma once
// Keeping the character on the floor. The margin it keeps from the rim grows with the crowd
// around it: every foe close by is one more shove outwards. A character near the rim with
// foes on its inner side is pinned: walking into them only feeds their push, so it breaks
// away sideways (or dodges through them, which the caller decides).
#include "app/autoplay/ArenaView.h"
#include "app/autoplay/Threats.h"

namespace autoplay {

float DistanceFromCentre(eng::Vec2 at);
// The furthest from the centre the character should stand now.
float SafeRadius(const Threats& threats);
// Foes stand between the character and the centre while it is near its safe radius.
bool Pinned(const ArenaView& view, const Threats& threats);
// The way out of a pin around the crowd: sideways, on the side the crowd leaves open, and
// inwards. `side` (+1 or -1) breaks a tie.
eng::Vec2 BreakAway(const ArenaView& view, const Threats& threats, int side);
// A hit now would cost more than a shield point: the shield points are spent, or the knock
// could carry the character to the rim.
bool HitCostly(const Me& me, const Threats& threats);
// The knock of a hit now would carry the character to within a step of the rim: what a
// player in a hurry still dodges.
bool KnockThrowsOff(const Me& me, const Threats& threats);
// True while a point stays on the floor with `margin` to spare.
bool OnFloor(eng::Vec2 at, float margin);

}  // namespace autoplay
