/*
 * Builds the sound clips from synthesised samples and keeps them for the rest of the program.
 * SoundEffect and MusicTrack fill a static slot on the first request and hand out the same shared
 * clip afterwards. The two list functions go through them for every index, so clips already made
 * one by one are reused.
 */
#include "content/sound/SoundBank.h"

#include <string>

#include "content/sound/Effects.h"
#include "content/sound/Music.h"

namespace content {

namespace {
std::shared_ptr<const eng::AudioClip> Clip(std::string name, synth::Buffer samples) {
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = std::move(name);
    clip->samples = eng::ToPcm16(samples);
    return clip;
}
// Music is long: made only where a device plays it, and held only while it plays.
std::shared_ptr<const eng::AudioClip> LazyClip(std::string name, int track) {
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = std::move(name);
    // The length is set at once, while `make` captures just the track number and renders the
    // samples anew at each call.
    clip->madeLength = synth::TrackLength(track);
    clip->make = [track] { return eng::ToPcm16(synth::MakeTrack(track)); };
    return clip;
}
}  // namespace

// The index addresses the slot directly, so it must lie in 0..kEffectCount - 1.
std::shared_ptr<const eng::AudioClip> SoundEffect(int index) {
    static std::shared_ptr<const eng::AudioClip> made[synth::kEffectCount];
    auto& clip = made[index];
    if (!clip) clip = Clip("sfx-" + std::to_string(index), synth::MakeEffect(index));
    return clip;
}

std::shared_ptr<const eng::AudioClip> MusicTrack(int index) {
    static std::shared_ptr<const eng::AudioClip> made[synth::kTrackCount];
    auto& clip = made[index];
    if (!clip) clip = LazyClip("bgm-" + std::to_string(index), index);
    return clip;
}

const ClipList& SoundEffects() {
    static const ClipList clips = [] {
        ClipList list;
        for (int i = 0; i < synth::kEffectCount; ++i) list.push_back(SoundEffect(i));
        return list;
    }();
    return clips;
}

const ClipList& MusicTracks() {
    static const ClipList clips = [] {
        ClipList list;
        for (int i = 0; i < synth::kTrackCount; ++i) list.push_back(MusicTrack(i));
        return list;
    }();
    return clips;
}

}  // namespace content
