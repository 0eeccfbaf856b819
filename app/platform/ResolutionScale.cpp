#include "app/platform/ResolutionScale.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
constexpr double kStep = 0.8;             // each step draws 0.64 of the pixels of the one above
constexpr size_t kWindowFrames = 60;      // a verdict every second or so
constexpr double kHitchSeconds = 0.25;    // a scene loading, a picture drawn: not the fill
constexpr double kSlowShare = 1.05;       // a window whose typical frame is this much over: slow
constexpr double kSlowPercentile = 0.75;  // the typical frame: a quarter of them may hitch
constexpr double kOnTimeShare = 1.04;     // on time: nearly every frame within this
constexpr double kOnTimePercentile = 0.9;
constexpr double kUpDelay = 3;       // seconds on time at a level before trying the next one up
constexpr double kTrialSeconds = 6;  // a step up that keeps time this long has held

// The frame time that the given share of the window's frames come within.
double Percentile(std::vector<double> frames, double share) {
    auto at = frames.begin() + static_cast<long>(std::floor(share * (frames.size() - 1)));
    std::nth_element(frames.begin(), at, frames.end());
    return *at;
}
}  // namespace

ResolutionScale::ResolutionScale(double deviceRatio)
    : deviceRatio_(deviceRatio > 0 ? deviceRatio : 1) {
    levels_ = deviceRatio_ > 1
                  ? static_cast<int>(std::ceil(std::log(deviceRatio_) / -std::log(kStep)))
                  : 0;
    window_.reserve(kWindowFrames);
}

double ResolutionScale::ratio() const {
    if (deviceRatio_ <= 1) return deviceRatio_;
    return std::max(1.0, deviceRatio_ * std::pow(kStep, level_));
}

void ResolutionScale::Change(int level) {
    onTrial_ = level < level_;
    level_ = level;
    lastChangeAt_ = clock_;
}

bool ResolutionScale::AddFrame(double seconds, double targetSeconds) {
    if (seconds <= 0 || seconds > kHitchSeconds || targetSeconds <= 0) return false;
    clock_ += seconds;
    window_.push_back(seconds);
    if (window_.size() < kWindowFrames) return false;
    const bool changed = Verdict(targetSeconds);
    window_.clear();
    return changed;
}

bool ResolutionScale::Verdict(double targetSeconds) {
    // A whole number of seconds summed from frame times falls a hair short of itself.
    const double sinceChange = clock_ - lastChangeAt_ + 1e-6;
    if (Percentile(window_, kSlowPercentile) > targetSeconds * kSlowShare) {
        if (level_ == levels_) return false;
        // This level could not keep time right after the step up to it: never again.
        if (onTrial_) highest_ = level_ + 1;
        Change(level_ + 1);
        return true;
    }
    if (Percentile(window_, kOnTimePercentile) > targetSeconds * kOnTimeShare) return false;
    if (onTrial_ && sinceChange >= kTrialSeconds) onTrial_ = false;
    if (level_ > highest_ && sinceChange >= kUpDelay) {
        Change(level_ - 1);
        return true;
    }
    return false;
}

}  // namespace app
