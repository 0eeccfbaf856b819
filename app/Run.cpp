#include "app/Run.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/PresentMarks.h"
#include "app/StartupCard.h"
#include "app/TempDataDir.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/DailyRecorder.h"
#include "app/console/Console.h"
#include "app/platform/FramePacer.h"
#include "app/platform/OffscreenTarget.h"
#include "app/platform/Platform.h"
#include "app/platform/SdlAudioDevice.h"
#include "app/platform/SdlEvents.h"
#include "app/platform/SdlWindow.h"
#include "content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/frame/Engine.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/player/MoveCharacter.h"
#include "game/records/DailyRun.h"
#include "game/records/Records.h"
#include "game/rounds/GameManager.h"
#include "game/screens/ToastMessageManager.h"

namespace app {

namespace {

// The scene a player starts in: the title once it exists, else the arena.
void OpenFirstScene() {
    // The first name that is registered wins. With neither, an empty scene is made active, so the
    // frames that follow still have one.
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
    // The caller keeps the target between pictures, so it is opened again only when the size has
    // changed: two pictures at 1280x720 open it once, and one at 800x600 after them opens it anew.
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
    MoveCharacter::developerKeys = true;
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

int RunHeadless(const Options& o, std::optional<autoplay::Replay> replay) {
    if (o.autoplay) {
        int status = autoplay::RunHeadlessAutoplay(o, OpenFirstScene);
        if (status != 0 || o.screenshot.empty()) return status;
    } else {
        OpenFirstScene();
        if (replay) return autoplay::RunHeadlessReplay(std::move(*replay));
        long long frames = o.frames < 0 ? 1 : o.frames;
        for (long long i = 0; i < frames; ++i) eng::Engine::Frame(1.0 / 60.0);
        if (o.screenshot.empty()) return 0;
    }
    OffscreenTarget target;
    std::string error;
    if (!WriteScreenshot(target, o.screenshot, error)) {
        std::cerr << "ringout: screenshot failed: " << error << "\n";
        return 1;
    }
    return 0;
}

// Everything a windowed run holds while its frames go on. Shared by the frame loop and
// the page's console, which on the web outlive the call that made them.
struct WindowedGame {
    WindowedGame(const Options& o, std::optional<autoplay::Replay> replay)
        : options(o), driver(options, std::move(replay)) {}
    Options options;
    autoplay::WindowDriver driver;  // --autoplay, the title's attract mode, --record, --replay
    SdlWindow window;
    SdlAudioDevice audio;
    SdlEvents events{&window};
    console::Console console;
    eng::DrawList list;
    std::string storageNotice;
    long long frame = 0;
    bool presented = false;  // a frame of a scene has been shown
    int status = 0;
};

void DrawFrame(WindowedGame& g) {
    // Asked anew for each frame, so the list follows a window whose size changes.
    PixelSize size = g.window.renderer().outputSize();
    g.list.width = size.width;
    g.list.height = size.height;
    eng::Engine::Render(g.list);
    g.window.renderer().Draw(g.list);
}

// One frame: events, the engine's step, the picture. False when the run is over.
// A round is on and nothing has paused it (the pause panel, a pick screen, settings) or
// stands between it and the next (the upgrade screen, which leaves the game unpaused).
bool Fighting() {
    const eng::Scene* scene = eng::Runtime::activeScene();
    const GameManager* gm = GameManager::GM;
    if (!scene || scene->name() != "PlayScene" || !gm || gm->isPaused) return false;
    return !(gm->WUUIObject && gm->WUUIObject->activeInHierarchy());
}

bool StepWindowed(WindowedGame& g, double dt) {
    g.events.Pump();
    if (g.events.quitRequested() || eng::Application::quitRequested() || g.driver.finished())
        return false;
    const double step = g.driver.BeforeFrame(dt, g.events.TakePersonActed());
    eng::Engine::Frame(step);
    g.driver.AfterFrame(step);
    if (g.storageNotice.empty()) g.storageNotice = Platform::TakeStorageNotice();
    if (!g.storageNotice.empty() && ToastMessageManager::TMM) {
        ToastMessageManager::SendToastMessage(std::exchange(g.storageNotice, {}));
    }
    Platform::SetFighting(Fighting());
    ++g.frame;
    const Options& o = g.options;
    bool last = o.frames >= 0 && g.frame >= o.frames;
    // A scene opened at the end of this frame has not started (its HUD is not filled in,
    // its templates stand where they were made): the last picture stays up a frame more.
    const eng::Scene* scene = eng::Runtime::activeScene();
    if (!last && scene && !scene->hasRun()) return true;
    DrawFrame(g);
    if (last && !o.screenshot.empty() && !g.window.renderer().ReadPixelsToPng(o.screenshot)) {
        std::cerr << "ringout: cannot write " << o.screenshot << "\n";
        g.status = 1;
        return false;
    }
    g.window.Present();
    if (!g.presented) MarkPresent("first scene frame");
    g.presented = true;
    return !last;
}

int RunWindowed(const Options& o, std::optional<autoplay::Replay> replay) {
    auto game = std::make_shared<WindowedGame>(o, std::move(replay));
    std::string error;
    if (!game->window.Open(error)) {
        std::cerr << "ringout: cannot open a window: " << error << "\n"
                  << "Without a display, run it under xvfb-run -a -s '-screen 0 1280x720x24', "
                     "or with --headless.\n";
        return 1;
    }
    // The first frame the window shows is the card, drawn before the slow start-up work.
    game->events.Pump();
    const uint64_t firstGameObjectId = eng::Scene::NextObjectId();
    eng::Runtime::SwitchTo(BuildStartupCard());
    DrawFrame(*game);
    game->window.Present();
    MarkPresent("startup card");
    eng::Engine::SetAudioDeviceOpen(game->audio.Open());
    if (!game->driver.Start(error)) {
        std::cerr << "ringout: " << error << "\n";
        return 1;
    }
    // The card's objects go (it stays on screen until the first scene's frame is presented).
    eng::Runtime::SwitchTo(std::make_unique<eng::Scene>("Empty"));
    eng::Scene::HandBackObjectIds(firstGameObjectId);
    OpenFirstScene();
    Platform::ExposeConsole([game](const std::string& line) { return game->console.Handle(line); });
    Platform::RunFrameLoop([game](double dt) { return StepWindowed(*game, dt); });
    Platform::ExposeConsole(nullptr);
    game->driver.Close();
    eng::Runtime::DropScenes();
    return game->status != 0 ? game->status : game->driver.status();
}

// Says in a window that another game holds the data folder, until the player closes it,
// taps or presses a key (after a moment, so a tap meant for the game does not skip it), or
// ten seconds pass. --screenshot takes a picture of it.
void ShowFolderInUse(const Options& o) {
    eng::Engine::Init();
    content::Init();
    SdlWindow window;
    std::string error;
    if (!window.Open(error)) return;
    SdlEvents events{&window};
    eng::Runtime::SwitchTo(BuildFolderInUseCard());
    FramePacer pacer(false);
    double shown = 0;
    for (long long frame = 1; shown < 10; ++frame) {
        shown += pacer.Pace();
        events.Pump();
        const bool acted = events.TakePersonActed();
        if (events.quitRequested() || (acted && shown > 1)) break;
        eng::DrawList list;
        const PixelSize size = window.renderer().outputSize();
        list.width = size.width;
        list.height = size.height;
        eng::Engine::Render(list);
        window.renderer().Draw(list);
        if (frame == std::max(o.frames, 2LL) && !o.screenshot.empty()) {
            if (!window.renderer().ReadPixelsToPng(o.screenshot))
                std::cerr << "ringout: cannot write " << o.screenshot << "\n";
            break;
        }
        window.Present();
    }
    eng::Runtime::DropScenes();
}

}  // namespace

int Run(const Options& o) {
    // A replay brings its own seed and data files: it starts as the recorded run did, in
    // a fresh data folder.
    std::optional<autoplay::Replay> replay;
    std::optional<TempDataDir> scratch;
    unsigned long long seed = o.seed;
    if (!o.replay.empty()) {
        std::string error;
        replay = autoplay::LoadReplay(o.replay, error);
        if (replay) scratch.emplace();
        if (replay && !autoplay::PrepareReplayData(*replay, scratch->path(), error)) replay.reset();
        if (!replay) {
            std::cerr << "ringout: " << error << "\n";
            return 2;
        }
        seed = replay->seed;
    } else if (!o.dataDir.empty()) {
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
    // One game per data folder: a second one would undo the first one's progress.
    std::string why;
    if (eng::DataFolderLock::Take(eng::Files::persistentDataPath(), why) ==
        eng::DataFolderLock::Taken::ByAnother) {
        std::cerr << "ringout: " << why << "\n";
        if (!o.console && !o.headless) ShowFolderInUse(o);
        return 1;
    }
    eng::Random::InitState(seed);
    daily::SetToday(o.date);
    // A replay verifies an attempt; it does not make one of its own.
    if (!replay) autoplay::DailyRecorder::Install();
    eng::Engine::Init();
    content::Init();
    int status = o.console    ? RunConsole(o)
                 : o.headless ? RunHeadless(o, std::move(replay))
                              : RunWindowed(o, std::move(replay));
    autoplay::DailyRecorder::Finish();
    eng::Runtime::DropScenes();
    eng::Prefs::Flush();
    records::Records::Flush();
    return status;
}

}  // namespace app
