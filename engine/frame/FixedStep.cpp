/*
 * Turns frame time into whole physics steps, carrying the remainder in owed_ between calls.
 */
#include "engine/frame/FixedStep.h"

#include <algorithm>
#include <cmath>

namespace eng {

int FixedStep::Take(float seconds, float timeScale) {
    owed_ += std::max(static_cast<double>(seconds), 0.0);
    int steps = static_cast<int>(std::floor((owed_ + kSlack) / kStep));
    owed_ -= steps * kStep;
    // A timeScale of 2.5 rounds up to 3, allowing 12 steps.
    const int most = kMostSteps * static_cast<int>(std::ceil(std::clamp(timeScale, 1.0f, 1000.0f)));
    if (steps > most) {
        steps = most;
        owed_ = 0;
    }
    return steps;
}

}  // namespace eng
