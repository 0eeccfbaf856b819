// The text scrambler, kept apart from the map writer: the saved game and two preference
// keys use it too.
#include <string>

#include "game/rounds/stageSaver.h"

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not one.
size_t ValidSequence(const std::string& s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    size_t len;
    unsigned min;
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2, min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3, min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4, min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    unsigned cp = b & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Decoding as UTF-8 turns every byte that starts no valid sequence into U+FFFD.
std::string DecodeUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        size_t n = ValidSequence(bytes, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(bytes, i, n);
            i += n;
        }
    }
    return out;
}

}  // namespace

std::string stageSaver::Bhappy(std::string_view str, int hash) {
    const char mask = static_cast<char>(hash & 255);
    std::string bytes(str);
    bool ascii = true;
    for (char& c : bytes) {
        c = static_cast<char>(c ^ mask);
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    }
    return std::to_string(hash) + (ascii ? bytes : DecodeUtf8(bytes));
}
