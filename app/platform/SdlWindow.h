#pragma once
// The game's desktop (and phone) window: resizable, titled "Ringout", HiDPI-aware, with a
// renderer that presents in step with the display where it can. F11 or Alt+Enter
// switches between the window and full screen.
#include <SDL.h>

#include <memory>
#include <string>

#include "app/platform/SdlRenderer.h"
#include "engine/core/Math.h"

namespace app {

class SdlWindow {
  public:
    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // Starts SDL video and opens the window; false with the reason in `error`.
    bool Open(std::string& error, int width = 1280, int height = 720);
    bool isOpen() const { return window_ != nullptr; }

    SDL_Window* window() const { return window_; }
    // Draws at the renderer's output size (real pixels, more than the window's on HiDPI).
    SdlRenderer& renderer() { return *renderer_; }
    // The window in its own (point) units, as touches and the mouse report positions.
    eng::Vec2 windowSize() const;

    void ToggleFullscreen();
    bool fullscreen() const;
    // Takes F11 and Alt+Enter; true when the event was one of them.
    bool HandleShortcut(const SDL_Event& e);
    void Present();

  private:
    void Close();
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool videoStarted_ = false;
};

}  // namespace app
