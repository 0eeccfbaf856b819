#pragma once
// Writes a picture as a PNG file.
#include <string>

#include "engine/render/Texture.h"

namespace app {

bool WritePng(const std::string& path, const eng::Image32& image);

}  // namespace app
