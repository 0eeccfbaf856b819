/*
 * Holds one CPU picture that Open sizes, Draw rasterises into and the read methods copy out or
 * encode. A width above 0 is the whole open state, so before a successful Open, Draw does nothing
 * and reads fail.
 */
#include "app/platform/OffscreenTarget.h"

#include "app/platform/PngWriter.h"

namespace app {

bool OffscreenTarget::Open(std::string& error, int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        error = "offscreen target: each side must be 1 to " + std::to_string(kMaxSide) +
                " pixels, not " + std::to_string(width) + "x" + std::to_string(height);
        // A refused size also closes a target that was open, dropping its old picture.
        image_ = {};
        return false;
    }
    image_.width = width;
    image_.height = height;
    // Opaque black, which is what a read before the first Draw returns.
    image_.pixels.assign(static_cast<size_t>(width) * height, 0xff000000u);
    return true;
}

void OffscreenTarget::Draw(const eng::DrawList& list) {
    if (isOpen()) rasterizer_.Draw(list, image_);
}

bool OffscreenTarget::ReadPixels(eng::Image32& out) const {
    if (!isOpen()) return false;
    out = image_;
    return true;
}

bool OffscreenTarget::ReadPixelsToPng(const std::string& path) const {
    std::string error;
    return ReadPixelsToPng(path, error);
}

bool OffscreenTarget::ReadPixelsToPng(const std::string& path, std::string& error) const {
    if (!isOpen()) {
        error = "no picture rendered";
        return false;
    }
    return WritePng(path, image_, error);
}

}  // namespace app
