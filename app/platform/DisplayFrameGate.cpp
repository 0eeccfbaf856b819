#include "app/platform/DisplayFrameGate.h"

namespace app {

namespace {
// A display frame this share of a game frame early is a faster display's, not jitter.
constexpr double kEarlyShare = 0.25;
}  // namespace

bool DisplayFrameGate::Due(double nowMs, int targetRate) {
    if (targetRate <= 0) return true;
    const double period = 1000.0 / targetRate;
    if (started_ && nowMs < nextDueMs_ - kEarlyShare * period) return false;
    nextDueMs_ += period;
    // Late by a whole frame or more (a hitch), or the first: the timeline starts again from
    // here, with no burst of frames to catch up.
    if (!started_ || nextDueMs_ < nowMs) nextDueMs_ = nowMs + period;
    started_ = true;
    return true;
}

}  // namespace app
