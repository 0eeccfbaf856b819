#pragma once
// The play scene's sound table, made once per program and shared by every scene that opens:
//   effects 0-2  light monsters (kinds 0, 7, 11, 12): attack, death, struck by the dash
//   effects 3-5  heavy monsters (kinds 8, 10, 19): attack, death, struck
//   effects 6-8  every other kind: attack, death, struck (8 also a boss struck)
//   effect  9    the last boss struck; 10-12 interface tap, seed, chime; 13 a monster's bump
//   music 0 rounds, 1 bosses, 2 a calm loop, 3 intro and game over.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

using ClipList = std::vector<std::shared_ptr<const eng::AudioClip>>;

const ClipList& SoundEffects();  // named "sfx-0" ... "sfx-13"
const ClipList& MusicTracks();   // named "bgm-0" ... "bgm-3"

// One clip of each list, made on first use (a loading screen makes them one by one).
std::shared_ptr<const eng::AudioClip> SoundEffect(int index);
std::shared_ptr<const eng::AudioClip> MusicTrack(int index);

}  // namespace content
