#pragma once
// Draws a DrawList with an SDL renderer (a window's, or a software one over a surface):
// one SDL_RenderGeometry call per batch, textures uploaded on first use and again when
// their pixels change, filtered linearly and alpha blended. A picture that can be painted
// again lets its pixels go once uploaded; when the renderer loses its textures (a reset
// of its targets or device), every picture is uploaded afresh, painted again as needed.
#include <SDL.h>

#include <atomic>
#include <string>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace app {

struct PixelSize {
    int width = 0, height = 0;
};

class SdlRenderer {
  public:
    explicit SdlRenderer(SDL_Renderer* renderer);  // not owned; must outlive this
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    ~SdlRenderer();

    // What to size the frame's DrawList to: the renderer's output in real pixels.
    PixelSize outputSize() const;
    // Clears to the list's clear colour and draws its batches in order.
    void Draw(const eng::DrawList& list);
    // The pixels drawn so far; read them before presenting.
    bool ReadPixels(eng::Image32& out) const;
    bool ReadPixelsToPng(const std::string& path) const;

  private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
        int width = 0, height = 0;
    };
    SDL_Texture* TextureFor(eng::TextureId id);
    static int SDLCALL WatchForLostTextures(void* self, SDL_Event* e);
    void ForgetTextures();
    SDL_Renderer* renderer_;
    std::unordered_map<eng::TextureId, Uploaded> textures_;
    std::atomic<bool> texturesLost_{false};
    bool software_ = false;  // SDL's software renderer (see SoftwareQuadClip.h)
    eng::DrawBatch cut_;     // a batch with its quads cut at the screen's edge, reused
};

}  // namespace app
