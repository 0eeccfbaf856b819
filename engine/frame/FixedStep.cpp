#include "engine/frame/FixedStep.h"

#include <algorithm>
#include <cmath>

namespace eng {

int FixedStep::Take(float seconds) {
    owed_ += std::max(static_cast<double>(seconds), 0.0);
    int steps = static_cast<int>(std::floor((owed_ + kSlack) / kStep));
    owed_ -= steps * kStep;
    if (steps > kMostSteps) {
        steps = kMostSteps;
        owed_ = 0;
    }
    return steps;
}

}  // namespace eng
