#pragma once
// The mixer's two channels, each with its own volume: the music, and every other sound.
namespace eng {

enum class AudioChannel { Music = 0, Effects = 1 };
inline constexpr int kAudioChannels = 2;

}  // namespace eng
