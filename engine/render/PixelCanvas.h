#pragma once
// Procedural drawing into an RGBA picture: shapes with anti-aliased rims, composited
// "over" what is already there (straight alpha, as the textures are stored). content/art
// draws every picture of the game with it.
//
//   PixelCanvas c(128, 128);
//   c.Shadow(Shape::Circle({64, 70}, 40), {0, 6}, 12, Color{0, 0, 0, 0.4f});
//   c.FillCircle({64, 64}, 40, Paint::Radial({52, 50}, 50, {Color::RGB(0x9be15d),
//                                                           Color::RGB(0x2e8b57)}));
//   c.StrokeCircle({64, 64}, 40, 4, Color::RGB(0x1b4d2e));
//   SpriteRef s = MakeSprite(c.Take(), 100);
//
// MakePaintedSprite does the same on first use: the picture is painted when something first
// reads its pixels, so a headless run, which shows nothing, paints none of them.
//
// Coordinates and angles are those of Shape (pixels, origin top left, y down).
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Paint.h"
#include "engine/render/Shape.h"
#include "engine/render/Texture.h"

namespace eng {

class PixelCanvas {
  public:
    // A transparent canvas unless `background` is given.
    PixelCanvas(int width, int height, Color background = {0, 0, 0, 0});

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const Image32& image() const { return image_; }
    Image32 Take() { return std::move(image_); }
    Color PixelAt(int x, int y) const;

    void Clear(Color c);
    void Fill(const Shape& shape, const Paint& paint);
    // The shape at full strength with a soft halo fading out over `radius` pixels.
    void Glow(const Shape& shape, float radius, const Paint& paint);
    // A blurred copy of the shape, moved by `offset`: draw it before the shape itself.
    void Shadow(const Shape& shape, Vec2 offset, float blur, Color color);
    // The band of `width` centred on the shape's edge.
    void Stroke(const Shape& shape, float width, const Paint& paint);

    void FillCircle(Vec2 center, float radius, const Paint& paint);
    void FillEllipse(Vec2 center, Vec2 radii, const Paint& paint, float rotationDeg = 0);
    void FillRect(Vec2 min, Vec2 size, const Paint& paint);
    void FillRoundedRect(Vec2 min, Vec2 size, float cornerRadius, const Paint& paint);
    void FillPolygon(std::vector<Vec2> points, const Paint& paint);
    void StrokeLine(Vec2 a, Vec2 b, float width, const Paint& paint);
    void StrokePolyline(std::vector<Vec2> points, float width, const Paint& paint,
                        bool closed = false);
    void StrokeCircle(Vec2 center, float radius, float width, const Paint& paint);
    void StrokeArc(Vec2 center, float radius, float startDeg, float endDeg, float width,
                   const Paint& paint);

  private:
    template <class Coverage>
    void Cover(const Bounds& area, const Paint& paint, Coverage coverage);
    void Blend(int x, int y, Color c, float coverage);
    Image32 image_;
};

// A sprite of width x height pixels that `paint` draws on a fresh transparent canvas the first
// time its pixels are read. `paint` runs later, so it must own what it uses.
SpriteRef MakePaintedSprite(int width, int height, std::function<void(PixelCanvas&)> paint,
                            float pixelsPerUnit, Vec2 pivot = {0.5f, 0.5f}, std::string name = {});

}  // namespace eng
