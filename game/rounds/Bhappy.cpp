// The text scrambler, kept apart from the map writer: the saved game and two preference
// keys use it too.
#include <string>

#include "engine/core/Utf8.h"
#include "game/rounds/stageSaver.h"

namespace {

// Decoding as UTF-8 turns every byte that starts no valid sequence into U+FFFD.
std::string DecodeUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        size_t n = eng::Utf8SequenceLength(bytes, i);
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
