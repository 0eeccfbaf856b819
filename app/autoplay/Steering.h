#pragma once
// Where to step next. It weighs a ring of short steps around the character: progress towards
// the goal (or, while keeping away, room from every foe), foes in the way, foes whose attack
// would reach the step, the safe radius and the spots of floor that hurt.
#include "app/autoplay/ArenaView.h"

namespace autoplay {

// A unit direction to walk, or (0, 0) to stand.
// `target` (a foe's id, or -1) is the one it goes for: its strike is the dash's to meet.
eng::Vec2 ChooseStep(const ArenaView& view, float safeRadius, eng::Vec2 goal, bool keepAway,
                     long long target);

}  // namespace autoplay
