#include "app/autoplay/Progress.h"

namespace autoplay {

namespace {

constexpr long long kPerFoe = 1000;  // a foe gone counts for more than any blow

long long FoeHealth(const ArenaView& view) {
    long long sum = 0;
    for (const Foe& f : view.foes) sum += kPerFoe + f.hp;
    return sum;
}

}  // namespace

void Progress::See(const ArenaView& view) {
    const long long health = FoeHealth(view);
    // Newcomers raise the sum without anything gained; only a drop is progress.
    if (foeHealth_ >= 0 && health < foeHealth_)
        stalled_ = 0;
    else
        ++stalled_;
    foeHealth_ = health;
}

void Progress::Restart() {
    foeHealth_ = -1;
    stalled_ = 0;
}

}  // namespace autoplay
