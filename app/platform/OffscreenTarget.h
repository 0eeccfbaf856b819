#pragma once
// A picture-sized target that needs no video driver and no SDL renderer: DrawLists are
// rasterised on the CPU into a picture. Headless screenshots (--screenshot, the console)
// draw through it.
#include <string>

#include "app/platform/SoftwareRasterizer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace app {

class OffscreenTarget {
  public:
    // Sides up to this many pixels; a bigger picture is surely a mistake.
    static constexpr int kMaxSide = 8192;

    // False with the reason in `error` when the size is not usable.
    bool Open(std::string& error, int width = 1280, int height = 720);
    bool isOpen() const { return image_.width > 0; }
    int width() const { return image_.width; }
    int height() const { return image_.height; }

    // Clears to the list's clear colour and draws its batches in order.
    void Draw(const eng::DrawList& list);
    // The pixels drawn so far; false when the target is not open.
    bool ReadPixels(eng::Image32& out) const;
    bool ReadPixelsToPng(const std::string& path) const;
    bool ReadPixelsToPng(const std::string& path, std::string& error) const;  // with the reason

  private:
    eng::Image32 image_;
    SoftwareRasterizer rasterizer_;
};

}  // namespace app
