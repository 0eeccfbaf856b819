#pragma once
// Pictures live in CPU memory as RGBA8 and are uploaded by the backend on first use.
// content/art draws them procedurally; a lazy picture is drawn when something first
// reads its pixels (a backend drawing it, a screenshot), so a headless run draws none,
// and a backend that holds it uploaded lets its pixels go (ReleasePixels): the next
// read paints it again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace eng {

struct Image32 {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAABBGGRR (bytes R, G, B, A in memory order)
};

class Textures {
  public:
    // Registers pixels; returns the id the draw list uses.
    static TextureId Create(Image32 image, std::string debugName = {});
    // Registers a picture of the given size that `draw` makes at its first Get: a headless run that
    // never shows it never pays for drawing it.
    static TextureId CreateLazy(int width, int height, std::function<Image32()> draw,
                                std::string debugName = {});
    static const Image32* Get(TextureId id);
    // Whether the pixels exist now (a lazy picture not yet read, or released, has none).
    static bool IsPainted(TextureId id);
    // Frees a lazy picture's pixels, which the next Get paints again (the version stays:
    // nothing changed for a backend that holds them uploaded). False for a picture that
    // cannot be painted again (made from pixels) and for one that holds none.
    static bool ReleasePixels(TextureId id);
    // Bumped when a texture's pixels change (so the backend re-uploads).
    static uint32_t Version(TextureId id);
    static void Update(TextureId id, Image32 image);
    // A lazy picture whose painter now paints something new (a font page that gained
    // glyphs): the pixels it holds go and the version is bumped, so that a backend uploads
    // it again, painted afresh at its next Get.
    static void Repaint(TextureId id);
    static size_t Count();
    // The bytes of pixel storage held now (a lazy picture not yet drawn holds none).
    static size_t PixelBytes();
    static void Reset();
};

// A picture: a rectangle of a texture with a pivot and a size in world units.
struct Sprite {
    TextureId texture = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // UV rectangle in the texture
    int pixelWidth = 0, pixelHeight = 0;   // size of the rectangle in texture pixels
    float pixelsPerUnit = 100;             // world size = pixels / pixelsPerUnit
    Vec2 pivot{0.5f, 0.5f};                // 0..1 from bottom left
    std::string name;

    float worldWidth() const { return pixelWidth / pixelsPerUnit; }
    float worldHeight() const { return pixelHeight / pixelsPerUnit; }
};
using SpriteRef = std::shared_ptr<const Sprite>;

// Makes a sprite covering a whole new texture.
SpriteRef MakeSprite(Image32 image, float pixelsPerUnit, Vec2 pivot = {0.5f, 0.5f},
                     std::string name = {});
// The same for a picture of width x height pixels that `draw` makes on first use.
SpriteRef MakeLazySprite(int width, int height, std::function<Image32()> draw, float pixelsPerUnit,
                         Vec2 pivot = {0.5f, 0.5f}, std::string name = {});

}  // namespace eng
