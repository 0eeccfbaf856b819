/*
 * Times a frame from the end of the previous call, so the caller's work and any sleep here both
 * count towards it.
 */
#include "app/platform/FramePacer.h"

#include <thread>

#include "engine/core/Time.h"

namespace app {

double FramePacer::Pace() {
    constexpr double kHeadlessFrame = 1.0 / 60.0;
    if (headless_) return kHeadlessFrame;
    Clock::time_point now = Clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return kHeadlessFrame;
    }
    if (eng::Time::targetFrameRate > 0) {
        auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / eng::Time::targetFrameRate));
        if (now - last_ < period) {
            std::this_thread::sleep_until(last_ + period);
            // The sleep can overrun, so the clock is read again: the returned time and the next
            // frame's start must include the overrun.
            now = Clock::now();
        }
    }
    double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return seconds;
}

}  // namespace app
