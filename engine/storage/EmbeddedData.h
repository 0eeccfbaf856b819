#pragma once
// Files built into the binary by cmake/Embed.cmake (fonts, stage maps).
#include <cstddef>
#include <string_view>

namespace eng {

struct EmbeddedFile {
    const char* name;
    const unsigned char* data;
    size_t size;
    std::string_view text() const { return {reinterpret_cast<const char*>(data), size}; }
};

struct EmbeddedTable {
    const EmbeddedFile* files;
    size_t count;
    const EmbeddedFile* begin() const { return files; }
    const EmbeddedFile* end() const { return files + count; }
};

}  // namespace eng
