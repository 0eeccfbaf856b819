#pragma once
// Writes a picture as a PNG file.
#include <string>

#include "engine/render/Texture.h"

namespace app {

// False, with the reason in `error`, when the file could not be written whole (a full
// disk included). The picture is written beside the path and renamed over it when whole:
// a failed write leaves what was at the path untouched, and a path that holds anything
// but a plain file (a device, a folder, a link) is refused.
bool WritePng(const std::string& path, const eng::Image32& image, std::string& error);
bool WritePng(const std::string& path, const eng::Image32& image);

}  // namespace app
