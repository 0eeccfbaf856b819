/*
 * Validates and decodes UTF-8 in two passes: DecodeUtf8At has Utf8SequenceLength check the
 * sequence first, so its own loop combines bits without testing them again.
 */
#include "engine/core/Utf8.h"

namespace eng {

size_t Utf8SequenceLength(std::string_view s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    // i must be below s.size(): this byte is read before any bound is tested.
    unsigned char b = byte(i);
    size_t len;
    uint32_t min;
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
    // Keeps the lead byte's payload bits: E2 82 AC starts as 2, then becomes 0x82 and 0x20AC.
    uint32_t cp = b & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Catches what the lead byte lets through: E0 80 80 decodes to 0, below 0x800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

uint32_t DecodeUtf8At(std::string_view s, size_t& i) {
    size_t len = Utf8SequenceLength(s, i);
    if (len == 0) {
        ++i;
        return kReplacementCharacter;
    }
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    uint32_t cp = len == 1 ? byte(i) : byte(i) & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (byte(i + k) & 0x3F);
    i += len;
    return cp;
}

}  // namespace eng
