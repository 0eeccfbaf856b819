/*
 * Encodes the PNG fully in memory and only then opens the file, so a bad picture or a failed
 * encoding leaves whatever is at the path untouched.
 */
#include "app/platform/PngWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace app {

namespace {

// Matches stb's write callback, which may be called several times; `context` is the string that
// gathers the bytes.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<size_t>(size));
}

// stb's own file writer ignores failed writes (a full disk): every step is checked here.
bool WriteFile(const std::string& path, const std::string& bytes, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    // Flushing here brings out errors in buffered bytes while errno still tells the reason.
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
    // Saved at once, because fclose can overwrite errno.
    int err = errno;
    // The file is closed even after a failed write. An error from closing is reported only if
    // nothing failed before it, so the first cause is kept.
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        error = "cannot write " + path + ": " + std::strerror(err);
        std::remove(path.c_str());
    }
    return ok;
}

}  // namespace

bool WritePng(const std::string& path, const eng::Image32& image, std::string& error) {
    // The pixel count must match the sides, since stb reads width * height * 4 bytes with no size
    // to check against.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
        error = "no picture to write";
        return false;
    }
    std::string png;
    // Image32 keeps R, G, B, A in memory order: exactly the four channels stb writes.
    if (!stbi_write_png_to_func(Append, &png, image.width, image.height, 4, image.pixels.data(),
                                image.width * 4)) {
        error = "cannot encode the picture";
        return false;
    }
    return WriteFile(path, png, error);
}

bool WritePng(const std::string& path, const eng::Image32& image) {
    std::string error;
    return WritePng(path, image, error);
}

}  // namespace app
