/*
 * Owns the chain of SDL video, window, SDL renderer and the drawing wrapper over it. Open builds
 * the chain in that order, and its failures after video has started go through Close, so a failed
 * Open leaves nothing half made. Close also serves the destructor and a repeated Open, which is
 * why it tests each part and resets it afterwards.
 */
#include "app/platform/SdlWindow.h"

#include "app/platform/SdlEvents.h"

namespace app {

SdlWindow::~SdlWindow() {
    Close();
}

void SdlWindow::Close() {
    // The wrapper goes first because its destructor frees textures that belong to the SDL
    // renderer; the renderer then goes before its window, and video last.
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    sdlRenderer_ = nullptr;
    window_ = nullptr;
    videoStarted_ = false;
}

bool SdlWindow::Open(std::string& error, int width, int height) {
    Close();
    // Hints are set before video starts, since SDL reads some of them only during initialisation.
    SdlEvents::ConfigureHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("video: ") + SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    // With no display SDL falls back to a driver that draws nowhere: a window nobody sees,
    // running forever. Those drivers serve only a user who asked for them by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    bool invisible =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    // A variable that is set but empty counts as no choice.
    if (invisible && !(chosen && *chosen)) {
        error = "no display found";
        Close();
        return false;
    }
    window_ = SDL_CreateWindow("Ringout", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("window: ") + SDL_GetError();
        Close();
        return false;
    }
    // Accelerated with vsync, then whatever the system has, then software.
    const Uint32 tries[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC,
                            SDL_RENDERER_PRESENTVSYNC, 0, SDL_RENDERER_SOFTWARE};
    for (Uint32 flags : tries) {
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, flags);
        if (sdlRenderer_) break;
    }
    if (!sdlRenderer_) {
        error = std::string("renderer: ") + SDL_GetError();
        Close();
        return false;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
    return true;
}

eng::Vec2 SdlWindow::windowSize() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

bool SdlWindow::fullscreen() const {
    // The desktop flag contains the plain fullscreen bit, so this is true for either kind of full
    // screen.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::ToggleFullscreen() {
    if (window_) SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::HandleShortcut(const SDL_Event& e) {
    // Key repeats are left out, or holding F11 down would keep flipping the mode.
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    SDL_Keycode key = e.key.keysym.sym;
    bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
    if (key != SDLK_F11 && !(alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) return false;
    ToggleFullscreen();
    return true;
}

void SdlWindow::Present() {
    if (sdlRenderer_) SDL_RenderPresent(sdlRenderer_);
}

}  // namespace app
