#include "app/platform/OffscreenTarget.h"

namespace app {

OffscreenTarget::~OffscreenTarget() {
    Close();
}

void OffscreenTarget::Close() {
    renderer_.reset();  // its textures go before the renderer that owns them
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
    sdlRenderer_ = nullptr;
    surface_ = nullptr;
}

bool OffscreenTarget::Open(std::string& error, int width, int height) {
    Close();
    if (width <= 0 || height <= 0) {
        error = "offscreen renderer: the size must be positive";
        return false;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdlRenderer_) {
        error = std::string("offscreen renderer: ") + SDL_GetError();
        Close();
        return false;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
    return true;
}

}  // namespace app
