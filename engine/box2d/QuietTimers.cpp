// Box2D 2.4 times every world step and every island it solves with b2Timer, for a
// b2Profile that this game never reads: about ten clock reads a step for a crowd, a
// tenth of a late round's frame. These definitions take the place of the library's
// own (they are linked into every program, ahead of the library, which calls them
// through its symbol table), so the timers cost nothing and the profile reads zero.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() = default;

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
    return 0.0f;
}
