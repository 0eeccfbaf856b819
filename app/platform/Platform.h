#pragma once
// What a windowed run does differently on the desktop and in a browser page. The build
// compiles one implementation: desktop/DesktopPlatform.cpp or web/WebPlatform.cpp.
#include <functional>
#include <string>

namespace app {

struct Platform {
    // One frame of the game, given the real seconds since the previous one; false ends
    // the loop.
    using FrameFn = std::function<bool(double dt)>;
    // One console line in, its JSON reply out (CONSOLE.md).
    using ConsoleFn = std::function<std::string(const std::string& line)>;

    // Calls `frame` once a display frame until it returns false. On the desktop it
    // returns then; a page never returns (its loop is the browser's animation frame), so
    // whatever `frame` uses must outlive this call's caller.
    static void RunFrameLoop(FrameFn frame);

    // Lets the page's script run console commands (Module.ringoutConsole). The desktop
    // has its console on standard input instead.
    static void ExposeConsole(ConsoleFn console);

    // Once, a sentence to show the player about where progress is kept, or empty: the
    // page whose browser refuses storage says that progress will not be kept.
    static std::string TakeStorageNotice();

    // Whether a round is being fought, told after every frame. The page keeps its own
    // buttons (full screen) off the screen meanwhile, so that no thumb on a stick lands
    // on one; the desktop has none.
    static void SetFighting(bool fighting);
};

}  // namespace app
