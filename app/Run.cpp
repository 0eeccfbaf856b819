#include "app/Run.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/StartupCard.h"
#include "app/TempDataDir.h"
#include "app/console/Console.h"
#include "app/platform/FramePacer.h"
#include "app/platform/OffscreenTarget.h"
#include "app/platform/SdlAudioDevice.h"
#include "app/platform/SdlEvents.h"
#include "app/platform/SdlWindow.h"
#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/frame/Engine.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"

namespace app {

namespace {

// The scene a player starts in: the title once it exists, else the arena.
void OpenFirstScene() {
    for (const char* name : {"Title", "PlayScene"}) {
        if (eng::SceneManager::Exists(name)) {
            eng::SceneManager::LoadSceneNow(name);
            return;
        }
    }
    eng::Runtime::SwitchTo(std::make_unique<eng::Scene>("Empty"));
}

// Renders the current frame offscreen, at the screen size the UI lays out for, and writes
// it as a PNG.
bool WriteScreenshot(OffscreenTarget& target, const std::string& path, std::string& error) {
    const int w = eng::Canvas::screenWidth(), h = eng::Canvas::screenHeight();
    if ((!target.isOpen() || target.width() != w || target.height() != h) &&
        !target.Open(error, w, h))
        return false;
    eng::DrawList list;
    list.width = target.width();
    list.height = target.height();
    eng::Engine::Render(list);
    target.Draw(list);
    return target.ReadPixelsToPng(path, error);
}

int RunConsole(const Options& o) {
    OffscreenTarget target;
    console::SetScreenshotter([&target](const std::string& path, std::string& error) {
        return WriteScreenshot(target, path, error);
    });
    console::Console c;
    if (o.script.empty()) return c.Run(std::cin, std::cout);
    std::ifstream in(o.script);
    if (!in) {
        std::cerr << "ringout: cannot read script " << o.script << "\n";
        return 1;
    }
    return c.Run(in, std::cout);
}

int RunHeadless(const Options& o) {
    OpenFirstScene();
    long long frames = o.frames < 0 ? 1 : o.frames;
    for (long long i = 0; i < frames; ++i) eng::Engine::Frame(1.0 / 60.0);
    if (o.screenshot.empty()) return 0;
    OffscreenTarget target;
    std::string error;
    if (!WriteScreenshot(target, o.screenshot, error)) {
        std::cerr << "ringout: screenshot failed: " << error << "\n";
        return 1;
    }
    return 0;
}

void DrawFrame(SdlWindow& window, eng::DrawList& list) {
    PixelSize size = window.renderer().outputSize();
    list.width = size.width;
    list.height = size.height;
    eng::Engine::Render(list);
    window.renderer().Draw(list);
}

int RunWindowed(const Options& o) {
    SdlWindow window;
    std::string error;
    if (!window.Open(error)) {
        std::cerr << "ringout: cannot open a window: " << error << "\n"
                  << "Without a display, run it under xvfb-run -a -s '-screen 0 1280x720x24', "
                     "or with --headless.\n";
        return 1;
    }
    SdlEvents events(&window);
    eng::DrawList list;
    // The first frame the window shows is the card, drawn before the slow start-up work.
    events.Pump();
    eng::Runtime::SwitchTo(BuildStartupCard());
    DrawFrame(window, list);
    window.Present();
    SdlAudioDevice audio;
    eng::Engine::SetAudioDeviceOpen(audio.Open());
    FramePacer pacer(false);
    OpenFirstScene();
    for (long long frame = 1;; ++frame) {
        double dt = pacer.Pace();
        events.Pump();
        if (events.quitRequested()) break;
        eng::Engine::Frame(dt);
        DrawFrame(window, list);
        bool last = o.frames >= 0 && frame >= o.frames;
        if (last && !o.screenshot.empty() && !window.renderer().ReadPixelsToPng(o.screenshot)) {
            std::cerr << "ringout: cannot write " << o.screenshot << "\n";
            return 1;
        }
        window.Present();
        if (last) break;
    }
    eng::Runtime::DropScenes();
    return 0;
}

}  // namespace

int Run(const Options& o) {
    eng::Random::InitState(o.seed);
    std::optional<TempDataDir> scratch;
    if (!o.dataDir.empty()) {
        eng::Files::SetDataDir(o.dataDir);
    } else if (o.console) {
        scratch.emplace();
        if (scratch->path().empty()) {
            std::cerr << "ringout: cannot make a temporary data folder; name one with --data-dir\n";
            return 1;
        }
        eng::Files::SetDataDir(scratch->path());
        std::cerr << "ringout: no --data-dir: the console uses the fresh data folder "
                  << scratch->path() << ", removed at exit (--data-dir DIR to use real data)\n";
    }
    eng::Engine::Init();
    content::Init();
    int status = o.console ? RunConsole(o) : o.headless ? RunHeadless(o) : RunWindowed(o);
    eng::Runtime::DropScenes();
    eng::Prefs::Flush();
    return status;
}

}  // namespace app
