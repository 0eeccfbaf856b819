// The browser page's part of a windowed run. The browser's animation frame drives the
// loop; the data folder is the in-memory copy of IndexedDB that pre.js loads before main
// and stores back after every change; the page's script runs console commands and tells
// the game when the page is away (hidden, or in a shape the game cannot be played in),
// which touches the system took, and the screen's safe-area insets. The canvas's
// resolution follows the frame times (ResolutionScale).
#include <emscripten.h>

#include <memory>

#include "app/platform/DisplayFrameGate.h"
#include "app/platform/FocusChange.h"
#include "app/platform/Platform.h"
#include "app/platform/ResolutionScale.h"
#include "app/platform/SdlEvents.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Haptics.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"

extern "C" void ringout_link_sdl_helpers();  // library.js

namespace app {

namespace {

Platform::FrameFn frameFn;
Platform::ConsoleFn consoleFn;
std::string consoleReply;  // the last reply, alive until the next console call
double lastFrameMs = 0;    // 0: the next frame is the first after a start or a return
bool away = false;         // hidden or turned upright: no frames until it is back
DisplayFrameGate frameGate;
std::unique_ptr<ResolutionScale> resolution;
double resolutionDeviceRatio = 0;  // the device pixel ratio `resolution` was made for

// Chooses the canvas's pixels per CSS pixel from the frame times; the page resizes the
// canvas, and SDL and the game follow as after any resize.
void AdaptResolution(double dt) {
    const double device = EM_ASM_DOUBLE({ return window.devicePixelRatio || 1; });
    bool changed = false;
    if (!resolution || device != resolutionDeviceRatio) {
        changed = resolution != nullptr;  // another screen or zoom: start again from its ratio
        resolution = std::make_unique<ResolutionScale>(device);
        resolutionDeviceRatio = device;
    }
    const double target = 1.0 / (eng::Time::targetFrameRate > 0 ? eng::Time::targetFrameRate : 60);
    changed = resolution->AddFrame(dt, target) || changed;
    if (changed) EM_ASM({ Module.ringoutSetPixelRatio($0); }, resolution->ratio());
}

void StepFrame(double dt) {
    if (frameFn && !frameFn(dt)) {
        frameFn = nullptr;
        emscripten_cancel_main_loop();
    }
}

// Called by the browser once a display frame. A display faster than the game's rate gets
// a frame only when one is due on the game's timeline, as the desktop's pacer waits for it.
void OnAnimationFrame() {
    if (away) return;
    double now = emscripten_get_now();
    if (!frameGate.Due(now, eng::Time::targetFrameRate)) return;
    double dt = lastFrameMs > 0 ? (now - lastFrameMs) / 1000.0 : 1.0 / 60.0;
    lastFrameMs = now;
    EM_ASM({ Module.ringoutFrameDone($0); }, dt);
    AdaptResolution(dt);
    StepFrame(dt);
}

void OnDataChanged(const std::string& path) {
    EM_ASM({ Module.ringoutStorageChanged(UTF8ToString($0)); }, path.c_str());
}

// A phone's browser buzzes through the vibration API where it has one; it knows lengths,
// not strengths. Only the length in milliseconds crosses into the page.
void Vibrate(const eng::Rumble& rumble) {
    const int ms = static_cast<int>(rumble.seconds * 1000);
    EM_ASM({ Module.ringoutVibrate($0); }, ms);
}

}  // namespace

void Platform::RunFrameLoop(FrameFn frame) {
    ringout_link_sdl_helpers();
    // A page cannot close its tab: the menus offer no way to leave.
    eng::Application::SetCanQuit(false);
    frameFn = std::move(frame);
    eng::Files::SetChangeObserver(OnDataChanged);
    eng::Haptics::AddOutput(Vibrate);
    emscripten_set_main_loop(OnAnimationFrame, 0, true);
}

void Platform::ExposeConsole(ConsoleFn console) {
    consoleFn = std::move(console);
}

void Platform::SetFighting(bool fighting) {
    static int told = -1;  // what the page was told last; -1 before the first frame
    if (told == static_cast<int>(fighting)) return;
    told = static_cast<int>(fighting);
    EM_ASM({ Module.ringoutFighting($0 != 0); }, told);
}

std::string Platform::TakeStorageNotice() {
    static bool told = false;
    // Refused from the start, or a store that failed (a full quota): said once either way,
    // while the page keeps trying to store in the background.
    if (told || !EM_ASM_INT({
            return Module.ringoutStorageRefused || Module.ringoutStorageFailing ? 1 : 0;
        }))
        return {};
    told = true;
    return "Progress will not be kept in this browser.";
}

}  // namespace app

extern "C" {

// One console command from the page's script; the JSON reply (empty for a blank line).
EMSCRIPTEN_KEEPALIVE const char* ringout_console(const char* line) {
    app::consoleReply =
        app::consoleFn ? app::consoleFn(line) : R"({"ok":false,"error":"the game is not running"})";
    return app::consoleReply.c_str();
}

// The page went away (hidden: another tab, the home screen, a call; or turned upright,
// a shape the game cannot be played in) or came back. Away, one frame runs now: the game
// sees the focus loss at once, pauses and keeps what it must, as on a desktop that loses
// focus; then no frames run until it is back, and it comes back paused.
EMSCRIPTEN_KEEPALIVE void ringout_page_away(int isAway) {
    app::FocusChanged(!isAway);
    if (isAway) app::StepFrame(1.0 / 60.0);
    app::away = isAway != 0;
    app::lastFrameMs = 0;
    app::frameGate.Restart();
}

// The system took the touch with this identifier (touchcancel); SDL reports it as a lift.
EMSCRIPTEN_KEEPALIVE void ringout_touch_cancelled(int identifier) {
    app::SdlEvents::MarkCancelled(identifier);
}

// The screen's safe-area insets and the page's size, in CSS pixels.
EMSCRIPTEN_KEEPALIVE void ringout_safe_area(double left, double top, double right, double bottom,
                                            double width, double height) {
    if (width <= 0 || height <= 0) return;
    eng::Canvas::SetSafeArea({static_cast<float>(left / width), static_cast<float>(top / height),
                              static_cast<float>(right / width),
                              static_cast<float>(bottom / height)});
}

}  // extern "C"
