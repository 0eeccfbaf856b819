/*
 * Owns one uniquely named folder from construction to destruction, and passes over file system
 * errors without throwing them.
 */
#include "app/TempDataDir.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace app {

TempDataDir::TempDataDir() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "ringout-console-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so pattern must be writable.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TempDataDir::~TempDataDir() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace app
