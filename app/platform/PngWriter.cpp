#include "app/platform/PngWriter.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/storage/Files.h"

namespace app {

namespace {

// Matches stb's write callback, which may be called several times; `context` is the string that
// gathers the bytes.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<size_t>(size));
}

// stb's own file writer ignores failed writes (a full disk): every step is checked here.
// The picture goes to a file of its own beside the target and is renamed over it once
// whole, so a failure leaves whatever was at the path as it was; only a plain file (or
// nothing) is ever replaced.
bool WriteFile(const std::string& path, const std::string& bytes, std::string& error) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = "cannot write " + path + ": it is not a plain file";
        return false;
    }
    std::string temp = path + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = ::fchmod(fd, 0644) == 0 && eng::WriteFully(fd, bytes) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        error = "cannot write " + path + ": " + std::strerror(err);
        ::unlink(temp.c_str());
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
