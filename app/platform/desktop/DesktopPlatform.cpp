/*
 * Calls the frame callback with the pacer's result until it returns false; the console, fighting
 * and storage-notice hooks do nothing.
 */
#include "app/platform/FramePacer.h"
#include "app/platform/Platform.h"

namespace app {

void Platform::RunFrameLoop(FrameFn frame) {
    FramePacer pacer(false);
    while (frame(pacer.Pace())) {
    }
}

void Platform::ExposeConsole(ConsoleFn) {}

void Platform::SetFighting(bool) {}

std::string Platform::TakeStorageNotice() {
    return {};
}

}  // namespace app
