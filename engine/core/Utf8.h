#pragma once
// The one UTF-8 decoder: strict, as the standard reads. Overlong forms, surrogates, code
// points past U+10FFFF, lone continuation bytes, bytes 0xC0, 0xC1 and 0xF5-0xFF and cut-off
// sequences start no character; whoever decodes shows each such byte as U+FFFD.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace eng {

inline constexpr uint32_t kReplacementCharacter = 0xFFFD;

// The length (1 to 4) of the valid sequence that starts at s[i], or 0 when none does.
size_t Utf8SequenceLength(std::string_view s, size_t i);

// The character at s[i], with i moved past it; a byte that starts no valid sequence is
// U+FFFD, and i moves past that byte alone.
uint32_t DecodeUtf8At(std::string_view s, size_t& i);

}  // namespace eng
