// The decoder the text layout and the scrambler share: valid sequences of each length,
// and every kind of byte that starts none, each read as one U+FFFD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Utf8.h"

namespace {

std::vector<uint32_t> Decode(std::string_view s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) out.push_back(eng::DecodeUtf8At(s, i));
    return out;
}

TEST(Utf8, DecodesValidSequencesAndReplacesEachBadByte) {
    const uint32_t bad = eng::kReplacementCharacter;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<uint32_t> characters;
    };
    const Case cases[] = {
        {"ascii", "Hi", {'H', 'i'}},
        {"two bytes", "\xC3\xA9", {0xE9}},
        {"three bytes", "\xE2\x82\xAC", {0x20AC}},
        {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
        {"last code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"past the last code point", "\xF4\x90\x80\x80", {bad, bad, bad, bad}},
        {"overlong", "\xC0\xAF", {bad, bad}},
        {"overlong three", "\xE0\x80\xAF", {bad, bad, bad}},
        {"surrogate", "\xED\xA0\x80", {bad, bad, bad}},
        {"bytes 0xF8 to 0xFF", "\xF8\x88\x80\x80\x80\xFF", {bad, bad, bad, bad, bad, bad}},
        {"lone continuation",
         "a\x80"
         "b",
         {'a', bad, 'b'}},
        {"cut off", "\xE2\x82", {bad, bad}},
        {"broken in the middle", "\xE2(\xAC", {bad, '(', bad}},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.characters) << c.name;
}

}  // namespace
