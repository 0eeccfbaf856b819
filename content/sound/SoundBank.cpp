#include "content/sound/SoundBank.h"

#include <string>

#include "content/sound/Effects.h"
#include "content/sound/Music.h"

namespace content {

namespace {
std::shared_ptr<const eng::AudioClip> Clip(std::string name, synth::Buffer samples) {
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = std::move(name);
    clip->samples = std::move(samples);
    return clip;
}
// Music is long: made only where a device plays it, and held only while it plays.
std::shared_ptr<const eng::AudioClip> LazyClip(std::string name, int track) {
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = std::move(name);
    clip->madeLength = synth::TrackLength(track);
    clip->make = [track] { return synth::MakeTrack(track); };
    return clip;
}
}  // namespace

const ClipList& SoundEffects() {
    static const ClipList clips = [] {
        ClipList list;
        for (int i = 0; i < synth::kEffectCount; ++i)
            list.push_back(Clip("sfx-" + std::to_string(i), synth::MakeEffect(i)));
        return list;
    }();
    return clips;
}

const ClipList& MusicTracks() {
    static const ClipList clips = [] {
        ClipList list;
        for (int i = 0; i < synth::kTrackCount; ++i)
            list.push_back(LazyClip("bgm-" + std::to_string(i), i));
        return list;
    }();
    return clips;
}

}  // namespace content
