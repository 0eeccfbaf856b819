#include "app/platform/ResolutionScale.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
constexpr double kStep = 0.8;           // each step draws 0.64 of the pixels of the one above
constexpr int kWindowFrames = 30;       // a verdict every half second or so
constexpr double kHitchSeconds = 0.25;  // a scene loading, a picture drawn: not the fill
constexpr double kSlowShare = 1.05;     // a window this much over the target is too slow
constexpr double kOnTimeShare = 1.04;   // one within this is on time
constexpr double kFirstUpDelay = 3;     // seconds on time before trying a step up
constexpr double kLongestUpDelay = 60;  // a step up that keeps failing is tried this rarely
}  // namespace

ResolutionScale::ResolutionScale(double deviceRatio)
    : deviceRatio_(deviceRatio > 0 ? deviceRatio : 1), upDelay_(kFirstUpDelay) {
    levels_ = deviceRatio_ > 1
                  ? static_cast<int>(std::ceil(std::log(deviceRatio_) / -std::log(kStep)))
                  : 0;
}

double ResolutionScale::ratio() const {
    if (deviceRatio_ <= 1) return deviceRatio_;
    return std::max(1.0, deviceRatio_ * std::pow(kStep, level_));
}

void ResolutionScale::Change(int level) {
    lastChangeWasUp_ = level < level_;
    level_ = level;
    lastChangeAt_ = clock_;
}

bool ResolutionScale::AddFrame(double seconds, double targetSeconds) {
    if (seconds <= 0 || seconds > kHitchSeconds || targetSeconds <= 0) return false;
    clock_ += seconds;
    windowSeconds_ += seconds;
    if (++windowFrames_ < kWindowFrames) return false;
    const double mean = windowSeconds_ / windowFrames_;
    windowSeconds_ = 0;
    windowFrames_ = 0;
    if (mean > targetSeconds * kSlowShare) {
        if (level_ == levels_) return false;
        // A step up that could not keep time waits longer before it is tried again.
        if (lastChangeWasUp_ && clock_ - lastChangeAt_ < 2 * upDelay_)
            upDelay_ = std::min(upDelay_ * 2, kLongestUpDelay);
        Change(level_ + 1);
        return true;
    }
    if (mean <= targetSeconds * kOnTimeShare && level_ > 0 && clock_ - lastChangeAt_ >= upDelay_) {
        Change(level_ - 1);
        return true;
    }
    return false;
}

}  // namespace app
