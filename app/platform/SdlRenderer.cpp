/*
 * Keeps an SDL texture for each picture the draw lists use and submits each batch as indexed
 * triangles. Draw first drops the textures if a reset was flagged, then clears, then asks
 * TextureFor for each batch's picture, which uploads only when the cached version no longer
 * matches. On SDL's software renderer a textured batch may be swapped for a cut copy before it is
 * submitted. Pixels can be read back afterwards, straight into an image or on to a PNG.
 */
#include "app/platform/SdlRenderer.h"

#include <cmath>
#include <cstddef>

#include "app/platform/EdgeBleed.h"
#include "app/platform/PngWriter.h"
#include "app/platform/SoftwareQuadClip.h"

namespace app {

namespace {
// Vertex colours go to SDL in place: four bytes r, g, b, a, as SDL_Color has them.
static_assert(sizeof(SDL_Color) == 4 && offsetof(eng::Vertex, a) == offsetof(eng::Vertex, r) + 3);

// NaN becomes 0, because fmax returns its other argument; 0.5 becomes 127.5 and rounds to 128.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255));
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    // If SDL cannot describe the renderer it counts as not software, and batches are drawn uncut.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_AddEventWatch(&SdlRenderer::WatchForLostTextures, this);
}

SdlRenderer::~SdlRenderer() {
    // The watch holds a pointer to this object, so it must be gone before the members are.
    SDL_DelEventWatch(&SdlRenderer::WatchForLostTextures, this);
    ForgetTextures();
}

// An event watch may run on whichever thread posts the event, so it only sets an atomic flag and
// leaves destroying textures to Draw. SDL ignores a watch's return value.
int SdlRenderer::WatchForLostTextures(void* self, SDL_Event* e) {
    if (e->type == SDL_RENDER_TARGETS_RESET || e->type == SDL_RENDER_DEVICE_RESET)
        static_cast<SdlRenderer*>(self)->texturesLost_ = true;
    return 1;
}

void SdlRenderer::ForgetTextures() {
    for (auto& [id, up] : textures_) SDL_DestroyTexture(up.texture);
    textures_.clear();
}

PixelSize SdlRenderer::outputSize() const {
    PixelSize s;
    SDL_GetRendererOutputSize(renderer_, &s.width, &s.height);
    return s;
}

SDL_Texture* SdlRenderer::TextureFor(eng::TextureId id) {
    uint32_t version = eng::Textures::Version(id);
    auto it = textures_.find(id);
    // Version 0 never counts as a match, so such an id always goes on to Textures::Get.
    if (it != textures_.end() && version != 0 && it->second.version == version)
        return it->second.texture;
    const eng::Image32* image = eng::Textures::Get(id);
    if (!image || image->width <= 0 || image->height <= 0) {
        if (it != textures_.end()) {
            SDL_DestroyTexture(it->second.texture);
            textures_.erase(it);
        }
        return nullptr;
    }

    Uploaded& up = textures_[id];
    // New pixels of the same size reuse the texture; only a new entry or a changed size needs
    // another one.
    if (!up.texture || up.width != image->width || up.height != image->height) {
        if (up.texture) SDL_DestroyTexture(up.texture);
        up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       image->width, image->height);
        if (!up.texture) {
            // Without this an entry with a null texture would stay behind and could later pass the
            // version check. The next Draw tries again.
            textures_.erase(id);
            return nullptr;
        }
        up.width = image->width;
        up.height = image->height;
        SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(up.texture, SDL_ScaleModeLinear);
    }
    const eng::Image32* upload = image;
    // Declared out here because `upload` may point to it until SDL_UpdateTexture has read the
    // pixels.
    eng::Image32 bled;
    if (!OneColour(*image)) {
        bled = BleedEdges(*image);
        upload = &bled;
    }
    // The pitch is in bytes, four to a pixel: a picture 100 wide has rows of 400. This must come
    // before ReleasePixels, which may let go of what `upload` points to.
    SDL_UpdateTexture(up.texture, nullptr, upload->pixels.data(), upload->width * 4);
    up.version = version;
    // The texture holds the picture now; a lazy one paints again if the textures are lost.
    eng::Textures::ReleasePixels(id);
    return up.texture;
}

void SdlRenderer::Draw(const eng::DrawList& list) {
    // Reading the flag also clears it, so a reset that arrives during this frame is kept for the
    // next Draw.
    if (texturesLost_.exchange(false)) ForgetTextures();
    const eng::Color& c = list.clearColor;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const PixelSize screen = outputSize();
    for (const eng::DrawBatch& batch : list.batches) {
        // Taking front() below needs at least one vertex.
        if (batch.vertices.empty() || batch.indices.empty()) continue;
        SDL_Texture* texture = nullptr;
        if (batch.texture != 0) {
            texture = TextureFor(batch.texture);
            if (!texture) continue;  // a picture that is gone draws nothing, not a white box
        }
        const eng::DrawBatch* drawn = &batch;
        int w = 0, h = 0;
        // The cut works in texels, so batches without a texture skip it. When it returns false
        // `cut_` is not used and the original batch is drawn.
        if (software_ && texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 &&
            CutQuadsAtTheScreenEdge(batch, w, h, screen.width, screen.height, cut_))
            drawn = &cut_;
        const eng::Vertex& first = drawn->vertices.front();
        constexpr int stride = sizeof(eng::Vertex);
        // Position, colour and texture coordinates are interleaved in one array, so all three
        // pointers start inside the first vertex and advance by a whole eng::Vertex.
        SDL_RenderGeometryRaw(
            renderer_, texture, &first.x, stride, reinterpret_cast<const SDL_Color*>(&first.r),
            stride, &first.u, stride, static_cast<int>(drawn->vertices.size()),
            drawn->indices.data(), static_cast<int>(drawn->indices.size()), sizeof(int));
    }
}

bool SdlRenderer::ReadPixels(eng::Image32& out) const {
    PixelSize size = outputSize();
    // An empty output leaves `out` as it was; a read that fails later leaves it already resized.
    if (size.width <= 0 || size.height <= 0) return false;
    out.width = size.width;
    out.height = size.height;
    out.pixels.assign(static_cast<size_t>(size.width) * size.height, 0);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(),
                                size.width * 4) == 0;
}

bool SdlRenderer::ReadPixelsToPng(const std::string& path) const {
    eng::Image32 image;
    return ReadPixels(image) && WritePng(path, image);
}

}  // namespace app
