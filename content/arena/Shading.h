#pragma once
// Whole-picture passes for the large, smooth parts of the arena (the floor, the skies): a
// colour computed per pixel in one pass is far cheaper than stacking full-size shapes.
// Details on top are drawn with PixelCanvas and laid over.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace content {

uint32_t PackColour(eng::Color c);

// A picture whose every pixel is colourAt(pixel centre), straight alpha.
template <class F>
eng::Image32 ShadePixels(int width, int height, const F& colourAt) {
    eng::Image32 image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    uint32_t* out = image.pixels.data();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            *out++ = PackColour(colourAt(eng::Vec2{x + 0.5f, y + 0.5f}));
    return image;
}

// Lays `top` (same size) over `base`, "over" compositing with straight alpha.
void Over(eng::Image32& base, const eng::Image32& top);

// a over b, straight alpha.
eng::Color OverColour(eng::Color a, eng::Color b);

}  // namespace content
