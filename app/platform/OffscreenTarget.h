#pragma once
// A picture-sized target that needs no video driver at all: a software renderer drawing
// into an SDL surface. Headless screenshots (--screenshot, the console) draw through it.
#include <SDL.h>

#include <memory>
#include <string>

#include "app/platform/SdlRenderer.h"

namespace app {

class OffscreenTarget {
  public:
    OffscreenTarget() = default;
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    ~OffscreenTarget();

    // False with the reason in `error` when SDL cannot make the surface or renderer.
    bool Open(std::string& error, int width = 1280, int height = 720);
    bool isOpen() const { return renderer_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    SdlRenderer& renderer() { return *renderer_; }

  private:
    void Close();
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace app
