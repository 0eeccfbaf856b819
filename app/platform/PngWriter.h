#pragma once
// Writes a picture as a PNG file.
#include <string>

#include "engine/render/Texture.h"

namespace app {

// False, with the reason in `error`, when the file could not be written whole (a full
// disk included); a file cut short is removed.
bool WritePng(const std::string& path, const eng::Image32& image, std::string& error);
bool WritePng(const std::string& path, const eng::Image32& image);

}  // namespace app
